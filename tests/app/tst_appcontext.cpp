// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "app/errorswitch.h"
#include "app/texthelpers.h"
#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

// Each test starts an AppContext on a fresh QTemporaryDir, writes PnlCrew.ini beforehand with put
// where the case needs one, and checks the fields that startUp fills.
class TestAppContext : public QObject
{
    Q_OBJECT

private slots:
    void joinProgramPath_data();
    void joinProgramPath();
    void startWithoutSettingsFile();
    void startWithEmptySettingsFile();
    void startReadsTheSettings();
    void trapErrorsValue_data();
    void trapErrorsValue();
    void longPathReadAs249();
    void readFailureFollowsTheSwitch();
    void failedWriteIsIgnored();
    void strayCopiesRemovedAtStart_data();
    void strayCopiesRemovedAtStart();

private:
    static void put(const QString &path, const QByteArray &content);
};

// Writes content as the whole file, replacing any old one. QVERIFY and QCOMPARE return from put
// only, so a failed write is reported but the calling test goes on.
void TestAppContext::put(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// Each row names the program folder and the settings path expected from it. A folder already
// ending in "/" gets no second separator, and "/" gives "/PnlCrew.ini".
void TestAppContext::joinProgramPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ordinary folder") << "/opt/panelcrew"
                                     << "/opt/panelcrew/PnlCrew.ini";
    QTest::newRow("root folder") << "/"
                                 << "/PnlCrew.ini";
    QTest::newRow("folder ending in a separator") << "/opt/panelcrew/"
                                                  << "/opt/panelcrew/PnlCrew.ini";
}

void TestAppContext::joinProgramPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);

    // The join is checked directly through TextHelpers::joinPath and again through a started
    // context, with the help file expected in the same folder.
    QCOMPARE(TextHelpers::joinPath(folder, AppContext::iniFileName()), expected);
    AppContext context;
    context.startUp(folder);
    QCOMPARE(context.iniFilePath(), expected);
    QCOMPARE(context.helpFilePath(), TextHelpers::joinPath(folder, QStringLiteral("Pchelp.hlp")));
}

// With no settings file the test expects FirstRun, the program folder as the HTML path, "0" for
// both options, index defaults of 4 and 0, and nothing written. The folder must still be empty
// afterwards, hidden entries included.
void TestAppContext::startWithoutSettingsFile()
{
    QTemporaryDir dir;
    AppContext context;
    context.startUp(dir.path());

    QVERIFY(context.FirstRun);
    QVERIFY(!context.TrapErrors);
    QCOMPARE(context.programFolder(), dir.path());
    QCOMPARE(context.DefaultHtmlPath, dir.path());
    QCOMPARE(context.Animations, QStringLiteral("0"));
    QCOMPARE(context.Visibility, QStringLiteral("0"));
    QCOMPARE(context.BrowserFile, QString());
    QCOMPARE(context.LastCharacterIndex, 4);
    QCOMPARE(context.NextCharacterIndex, 0);
    QVERIFY(QDir(dir.path())
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

// An existing but empty file counts as not the first run, and every setting then reads as empty
// instead of taking the first-run defaults.
void TestAppContext::startWithEmptySettingsFile()
{
    QTemporaryDir dir;
    put(dir.filePath(QStringLiteral("PnlCrew.ini")), QByteArray());
    AppContext context;
    context.startUp(dir.path());

    QVERIFY(!context.FirstRun);
    QVERIFY(!context.TrapErrors);
    QCOMPARE(context.DefaultHtmlPath, QString());
    QCOMPARE(context.Animations, QString());
    QCOMPARE(context.Visibility, QString());
    QCOMPARE(context.BrowserFile, QString());
}

// The file mixes "\n" and "\r\n" endings and a lower-case section name. The expected values show
// that the section lookup ignores case and that "Path = /srv/www " is trimmed to "/srv/www".
void TestAppContext::startReadsTheSettings()
{
    QTemporaryDir dir;
    put(dir.filePath(QStringLiteral("PnlCrew.ini")),
        "[splashscreen]\nAnimations=1\n[Characters]\r\nVisibility=1x\r\n"
        "[Browser]\r\nFile=/usr/bin/web\r\nPath = /srv/www \r\n");
    AppContext context;
    context.startUp(dir.path());

    QVERIFY(!context.FirstRun);
    QCOMPARE(context.DefaultHtmlPath, QStringLiteral("/srv/www"));
    QCOMPARE(context.Animations, QStringLiteral("1"));
    QCOMPARE(context.Visibility, QStringLiteral("1x"));
    // The main window's load reads the browser, not the start-up.
    QCOMPARE(context.BrowserFile, QString());
    // GetIni is asked for "BROWSER" and "file" against "[Browser]" and "File=", so sections and
    // keys match without regard to case.
    QCOMPARE(context.GetIni(QStringLiteral("BROWSER"), QStringLiteral("file")),
             QStringLiteral("/usr/bin/web"));
}

// Only the word yes, in any case, turns TrapErrors on. The reader strips spaces and quotes before
// the comparison. "true", "1", "yess", an empty value, or the key spelled without its space all
// leave it off.
void TestAppContext::trapErrorsValue_data()
{
    QTest::addColumn<QByteArray>("debugSection");
    QTest::addColumn<bool>("expected");

    QTest::newRow("yes") << QByteArray("[Debug]\r\nTrap Errors=yes\r\n") << true;
    QTest::newRow("YES") << QByteArray("[Debug]\r\nTrap Errors=YES\r\n") << true;
    QTest::newRow("Yes") << QByteArray("[Debug]\r\nTrap Errors=Yes\r\n") << true;
    QTest::newRow("blanks trimmed by the reader")
        << QByteArray("[debug]\r\ntrap errors = yes \r\n") << true;
    QTest::newRow("quotes dropped by the reader")
        << QByteArray("[Debug]\r\nTrap Errors=\"yes\"\r\n") << true;
    QTest::newRow("true") << QByteArray("[Debug]\r\nTrap Errors=true\r\n") << false;
    QTest::newRow("1") << QByteArray("[Debug]\r\nTrap Errors=1\r\n") << false;
    QTest::newRow("yess") << QByteArray("[Debug]\r\nTrap Errors=yess\r\n") << false;
    QTest::newRow("empty") << QByteArray("[Debug]\r\nTrap Errors=\r\n") << false;
    QTest::newRow("key missing") << QByteArray("[Debug]\r\nTrapErrors=yes\r\n") << false;
}

void TestAppContext::trapErrorsValue()
{
    QFETCH(QByteArray, debugSection);
    QFETCH(bool, expected);

    QTemporaryDir dir;
    put(dir.filePath(QStringLiteral("PnlCrew.ini")), debugSection);
    AppContext context;
    context.startUp(dir.path());
    QCOMPARE(context.TrapErrors, expected);
    QVERIFY(!context.FirstRun);
}

// A 300-character path written through WriteIni comes back from a fresh start cut to its first 249
// characters.
void TestAppContext::longPathReadAs249()
{
    QTemporaryDir dir;
    const QString longPath = QStringLiteral("/") + QString(299, u'p');
    AppContext writer;
    writer.startUp(dir.path());
    writer.WriteIni(QStringLiteral("Browser"), QStringLiteral("Path"), longPath);

    AppContext reader;
    reader.startUp(dir.path());
    QVERIFY(!reader.FirstRun);
    QCOMPARE(reader.DefaultHtmlPath, longPath.left(249));
}

// Checks both settings of the switch against the same broken file, then shows startUp passing over
// an unreadable one.
void TestAppContext::readFailureFollowsTheSwitch()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("PnlCrew.ini"));
    put(ini, "[Debug]\r\nTrap Errors=yes\r\n[Browser]\r\nFile=/usr/bin/web\r\n");
    AppContext context;
    context.startUp(dir.path());
    QVERIFY(context.TrapErrors);

    // The settings file turns into something that cannot be read.
    QVERIFY(QFile::remove(ini));
    // A folder in the file's place makes every read of the settings fail.
    QVERIFY(QDir().mkdir(ini));

    // With TrapErrors on, the failure leaves GetIni and reaches escapedFailure with a non-empty
    // message. With it off, the same call returns an empty string.
    const std::optional<QString> escaped = ErrorSwitch::escapedFailure(
        [&] { context.GetIni(QStringLiteral("Browser"), QStringLiteral("File")); });
    QVERIFY(escaped.has_value());
    QVERIFY(!escaped->isEmpty());

    context.TrapErrors = false;
    QCOMPARE(context.GetIni(QStringLiteral("Browser"), QStringLiteral("File")), QString());

    // The start-up skips failing reads even while the switch would trap them:
    // an oversized file exists but cannot be read as settings.
    QVERIFY(QDir().rmdir(ini));
    QFile huge(ini);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // One byte over IniFile::MaxFileSize makes the file present, so FirstRun is false, yet
    // unreadable as settings, so DefaultHtmlPath stays empty.
    QVERIFY(huge.resize(IniFile::MaxFileSize + 1));
    huge.close();
    AppContext again;
    again.TrapErrors = true;
    QVERIFY(!ErrorSwitch::escapedFailure([&] { again.startUp(dir.path()); }));
    QVERIFY(!again.FirstRun);
    QCOMPARE(again.DefaultHtmlPath, QString());
}

// The program folder does not exist, so the write cannot create the file. Even with TrapErrors on,
// nothing escapes, and both the file and the value stay absent.
void TestAppContext::failedWriteIsIgnored()
{
    QTemporaryDir dir;
    AppContext context;
    context.startUp(dir.filePath(QStringLiteral("missing/folder")));
    context.TrapErrors = true;
    QVERIFY(!ErrorSwitch::escapedFailure([&] {
        context.WriteIni(QStringLiteral("Browser"), QStringLiteral("Path"), QStringLiteral("/x"));
    }));
    QVERIFY(!context.FileExists(context.iniFilePath()));
    QCOMPARE(context.GetIni(QStringLiteral("Browser"), QStringLiteral("Path")), QString());
}

// Only a regular file named PnlCrew.ini, a dot and exactly six letters, last changed before the
// start, counts as a stray copy. Every other row keeps the entry.
void TestAppContext::strayCopiesRemovedAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "file", "folder" or "link" (to a file)
    QTest::addColumn<int>("age"); // seconds before the start; negative: after it
    QTest::addColumn<bool>("removed");

    // What a save killed between linking its copy and renaming it leaves.
    QTest::newRow("copy from an earlier run") << "PnlCrew.ini.AbCdEf"
                                              << "file" << 3600 << true;
    QTest::newRow("copy another instance is writing now") << "PnlCrew.ini.AbCdEf"
                                                          << "file" << -3600 << false;
    QTest::newRow("user's backup") << "PnlCrew.ini.backup"
                                   << "file" << 3600 << false;
    QTest::newRow("user's backup in capitals") << "PnlCrew.ini.BACKUP"
                                               << "file" << 3600 << false;
    QTest::newRow("five letters") << "PnlCrew.ini.AbCdE"
                                  << "file" << 3600 << false;
    QTest::newRow("seven letters") << "PnlCrew.ini.AbCdEfG"
                                   << "file" << 3600 << false;
    QTest::newRow("a digit") << "PnlCrew.ini.AbC1Ef"
                             << "file" << 3600 << false;
    QTest::newRow("other case") << "pnlcrew.ini.AbCdEf"
                                << "file" << 3600 << false;
    QTest::newRow("other file's copy") << "Other.ini.AbCdEf"
                                       << "file" << 3600 << false;
    QTest::newRow("folder") << "PnlCrew.ini.AbCdEf"
                            << "folder" << 3600 << false;
    QTest::newRow("link") << "PnlCrew.ini.AbCdEf"
                          << "link" << 3600 << false;
}

void TestAppContext::strayCopiesRemovedAtStart()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, age);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    const QString settings = dir.filePath(AppContext::iniFileName());
    put(settings, "[Characters]\r\nVisibility=1\r\n");
    const QString target = dir.filePath(QStringLiteral("kept.txt"));
    put(target, "[Characters]\r\nVisibility=1\r\n");
    const QString copy = dir.filePath(name);
    // The entry under test is a folder, a symbolic link to kept.txt, or a file whose Visibility of
    // 0 would show if it were read instead of the settings.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(name));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(target, copy));
    else
        put(copy, "[Characters]\r\nVisibility=0\r\n");

    AppContext context;
    // The link itself carries the time, not its target.
    const QDateTime changed = QDateTime::currentDateTimeUtc().addSecs(-age);
    // Both access and modification times are set to the chosen moment in whole seconds. An age of
    // -3600 puts them an hour in the future.
    const timespec times[2] = {{changed.toSecsSinceEpoch(), 0}, {changed.toSecsSinceEpoch(), 0}};
    // AT_FDCWD only matters for relative paths; copy is already absolute because it comes from the
    // temporary folder.
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, AT_SYMLINK_NOFOLLOW),
             0);
    context.startUp(dir.path());

    // isSymLink is checked as well because exists() follows a link, so a link left behind with a
    // missing target would otherwise look removed.
    QCOMPARE(!QFileInfo(copy).exists() && !QFileInfo(copy).isSymLink(), removed);
    // The link's target must survive even where the link itself is removed.
    QVERIFY(QFileInfo::exists(target));
    // A Visibility of 1 shows that the real settings file was read, not a stray copy holding 0.
    QCOMPARE(context.Visibility, QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(TestAppContext)
#include "tst_appcontext.moc"
