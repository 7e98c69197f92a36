// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "app/programfolders.h"
#include "html/browserpreview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test builds program and data folders inside a scratch root and checks where ProgramFolders
// and AppContext put settings, preview and documents.
class TestProgramFolders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void modeFollowsTheDataFolder_data();
    void modeFollowsTheDataFolder();
    void installedKeepsNothingBesideTheProgram();
    void portableKeepsEverythingBesideTheProgram();

private:
    static bool isEmpty(const QString &folder)
    {
        return QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System
                                    | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_config;
    QString m_cache;
    QString m_home;
};

// init runs before every test function and every data row, so each case gets a new root. Replacing
// m_root deletes the previous temporary folder.
void TestProgramFolders::init()
{
    // The user's folders point into the scratch folder, as a desktop session sets them.
    m_root = std::make_unique<QTemporaryDir>();
    m_config = m_root->filePath(QStringLiteral("config"));
    m_cache = m_root->filePath(QStringLiteral("cache"));
    m_home = m_root->filePath(QStringLiteral("home"));
    // Only home is made here. Config and cache are left missing so the tests can see when they
    // first appear.
    QDir().mkpath(m_home);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache));
    qputenv("HOME", QFile::encodeName(m_home));
}

// Each row gives the program folder, a folder and an optional file to create, all relative to the
// root, and whether that layout counts as installed.
void TestProgramFolders::modeFollowsTheDataFolder_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("makeFolder");
    QTest::addColumn<QString>("makeFile");
    QTest::addColumn<bool>("installed");

    QTest::newRow("build folder") << "build/bin"
                                  << "build/bin"
                                  << "" << false;
    QTest::newRow("unpacked folder") << "panelcrew"
                                     << "panelcrew"
                                     << "" << false;
    QTest::newRow("installed under a prefix") << "usr/bin"
                                              << "usr/share/panelcrew"
                                              << "" << true;
    // The layout is installed only where usr/share/panelcrew exists as a folder alongside usr/bin.
    // A plain file of that name leaves the program portable.
    QTest::newRow("a file in the data folder's place") << "usr/bin"
                                                       << "usr/share"
                                                       << "usr/share/panelcrew" << false;
}

void TestProgramFolders::modeFollowsTheDataFolder()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, makeFolder);
    QFETCH(QString, makeFile);
    QFETCH(bool, installed);

    const QDir root(m_root->path());
    // Both mkpath calls must succeed. In rows where the two paths are equal, the second finds the
    // folder already there.
    QVERIFY(root.mkpath(programFolder) && root.mkpath(makeFolder));
    if (!makeFile.isEmpty()) {
        QFile file(root.filePath(makeFile));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const QString program = root.filePath(programFolder);
    const ProgramFolders folders = ProgramFolders::forProgram(program);
    QCOMPARE(folders.installed(), installed);
    QCOMPARE(folders.program(), program);
    // Installed: data comes from the share folder, settings and preview go to a panelcrew
    // subfolder of the XDG config and cache folders, and documents go to HOME. Portable: all four
    // are the program folder.
    if (installed) {
        QCOMPARE(folders.data(), root.filePath(QStringLiteral("usr/share/panelcrew")));
        QCOMPARE(folders.settings(), m_config + QStringLiteral("/panelcrew"));
        QCOMPARE(folders.preview(), m_cache + QStringLiteral("/panelcrew"));
        QCOMPARE(folders.documents(), m_home);
    } else {
        for (const QString &folder :
             {folders.data(), folders.settings(), folders.preview(), folders.documents()})
            QCOMPARE(folder, program);
    }
}

// Settings and preview go to the user's folders, created when first written;
// help and sounds come from the data folder; the program folder stays as it was.
void TestProgramFolders::installedKeepsNothingBesideTheProgram()
{
    const QDir root(m_root->path());
    QVERIFY(root.mkpath(QStringLiteral("usr/bin")) && root.mkpath("usr/share/panelcrew"));
    const QString program = root.filePath(QStringLiteral("usr/bin"));
    AppContext context;
    context.startUp(ProgramFolders::forProgram(program));

    QVERIFY(context.FirstRun);
    QCOMPARE(context.DefaultHtmlPath, m_home);
    QCOMPARE(context.iniFilePath(), m_config + QStringLiteral("/panelcrew/PnlCrew.ini"));
    QCOMPARE(context.helpFilePath(),
             root.filePath(QStringLiteral("usr/share/panelcrew/Pchelp.hlp")));
    // Starting up writes nothing: the config folder does not exist until the first WriteIni
    // creates it.
    QVERIFY(!QFile::exists(m_config));

    context.WriteIni(QStringLiteral("SplashScreen"), QStringLiteral("Animations"),
                     QStringLiteral("1"));
    QCOMPARE(context.GetIni(QStringLiteral("SplashScreen"), QStringLiteral("Animations")),
             QStringLiteral("1"));
    QVERIFY(QFile::exists(context.iniFilePath()));

    const QString preview = BrowserPreview::filePath(context.folders().preview());
    QCOMPARE(preview, m_cache + QStringLiteral("/panelcrew/HTMLFile.HTM"));
    // The cache folder stays absent until createPreviewFolder, which is called here before
    // writeFile.
    QVERIFY(!QFile::exists(m_cache));
    context.folders().createPreviewFolder();
    QString error;
    QVERIFY2(BrowserPreview::writeFile(preview, "<HEAD>\r\n", &error), qPrintable(error));
    QVERIFY(QFile::exists(preview));

    // After settings and preview are written, the program folder is still empty.
    QVERIFY(isEmpty(program));
    // A second start finds the settings in the config folder, so FirstRun is off and the stored
    // Animations value comes back.
    AppContext again;
    again.startUp(ProgramFolders::forProgram(program));
    QVERIFY(!again.FirstRun);
    QCOMPARE(again.Animations, QStringLiteral("1"));
}

// With no data folder, the settings file and the preview both land in the program folder, and no
// config or cache folder is created.
void TestProgramFolders::portableKeepsEverythingBesideTheProgram()
{
    const QString program = m_root->filePath(QStringLiteral("panelcrew"));
    QVERIFY(QDir().mkpath(program));
    AppContext context;
    context.startUp(ProgramFolders::forProgram(program));
    QCOMPARE(context.DefaultHtmlPath, program);
    context.WriteIni(QStringLiteral("Browser"), QStringLiteral("File"), QString());
    QVERIFY(QFile::exists(program + QStringLiteral("/PnlCrew.ini")));
    context.folders().createPreviewFolder();
    QVERIFY(BrowserPreview::writeFile(BrowserPreview::filePath(context.folders().preview()),
                                      "<HEAD>\r\n", nullptr));
    QVERIFY(QFile::exists(program + QStringLiteral("/HTMLFile.HTM")));
    QVERIFY(!QFile::exists(m_config) && !QFile::exists(m_cache));
}

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "tst_programfolders.moc"
