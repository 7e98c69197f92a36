// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "app/options.h"
#include "forms/form1.h"

#include "layoutfixtures.h"
#include "scripteddde.h"
#include "scripteddialogs.h"
#include "scriptedlauncher.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Expected verbatim in the dialog messages when the browser setting is blank.
const QString NoBrowser
    = QStringLiteral("In order to preview the Frames, a Browser needs to be chosen.");
// Expected verbatim when the launcher reports it could not start the browser.
const QString CannotStart = QStringLiteral(
    "An error occured While trying to load the browser you have specified. Please check that "
    "you have typed the name and path correctly, or choose another browser");

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noBrowserChosen_data();
    void noBrowserChosen();
    void startsBrowserWithThePreviewFile_data();
    void startsBrowserWithThePreviewFile();
    void runningBrowserAnswersOverDde();
    void browserThatCannotStart_data();
    void browserThatCannotStart();
    void unwritablePreviewFileKeepsLayout();

private:
    // Writes the given ini file into the temporary folder and starts the context from that folder.
    // Only then does it build and load the form, so the browser setting is read from this ini.
    void startWith(const QByteArray &ini);
    // The preview file the form writes in the context's folder; the tests expect the browser to be
    // started with this path.
    QString previewPath() const { return m_dir->filePath(QStringLiteral("HTMLFile.HTM")); }

    // Created in init, or in startWith for the form, and deleted in cleanup, so each test function
    // gets fresh objects.
    QTemporaryDir *m_dir = nullptr;
    AppContext *m_context = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    ScriptedDde *m_dde = nullptr;
    ScriptedLauncher *m_launcher = nullptr;
    Form1 *m_form = nullptr;
    int m_optionsShown = 0;
};

// Runs before each test function. The form is built later by startWith, once the test has chosen
// its ini.
void TestPreview::init()
{
    m_dir = new QTemporaryDir;
    m_context = new AppContext;
    m_dialogs = new ScriptedDialogs;
    m_dde = new ScriptedDde;
    m_launcher = new ScriptedLauncher;
    m_optionsShown = 0;
}

void TestPreview::startWith(const QByteArray &ini)
{
    QFile file(m_dir->filePath(AppContext::iniFileName()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    m_context->startUp(m_dir->path());
    m_form = new Form1(*m_context, *m_dialogs);
    m_form->setPreviewServices(m_dde, m_launcher);
    m_form->showOptions = [this] { ++m_optionsShown; };
    m_form->Form_Load();
    newLayout(m_form->editor(), QStringLiteral("Cols"), 2);
    m_form->syncFromEditor();
}

// The form is deleted first because it was given the context, the dialogs and the preview
// services. The temporary folder goes last and takes the written files with it.
void TestPreview::cleanup()
{
    delete m_form;
    // Reset so that a later test failing before startWith does not delete it a second time.
    m_form = nullptr;
    delete m_launcher;
    delete m_dde;
    delete m_dialogs;
    delete m_context;
    delete m_dir;
}

void TestPreview::noBrowserChosen_data()
{
    QTest::addColumn<QByteArray>("browser");
    // A value of only spaces, even in quotes, counts as no browser.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("three spaces") << QByteArray("\"   \"");
}

void TestPreview::noBrowserChosen()
{
    QFETCH(QByteArray, browser);
    startWith("[Browser]\r\nFile=" + browser + "\r\n");
    m_form->butPreview_Click();
    QCOMPARE(m_dialogs->messages, QStringList {NoBrowser});
    // The options dialog opens once so a browser can be chosen, and neither DDE nor the launcher
    // is used.
    QCOMPARE(m_optionsShown, 1);
    QVERIFY(m_dde->calls.isEmpty());
    QVERIFY(m_launcher->starts.isEmpty());
    // The file is written all the same.
    QVERIFY(QFile::exists(previewPath()));
}

void TestPreview::startsBrowserWithThePreviewFile_data()
{
    QTest::addColumn<bool>("html5");
    QTest::addColumn<QByteArray>("expected");
    // Frames split 50% each and only frame 0 is named. Its é is one code-page byte in the frameset
    // but two UTF-8 bytes in the HTML5 page.
    QTest::newRow("frameset, code page")
        << false
        << QByteArray("<HEAD>\r\n<FRAMESET COLS=\"50%,50%\">\r\n"
                      "  <FRAME SCROLLING=AUTO NAME=\"caf\xe9\">\r\n  <FRAME SCROLLING=AUTO>\r\n"
                      " </FRAMESET>\r\n</HEAD>\r\n");
    // Offered on the button's own context menu; the page declares UTF-8.
    QTest::newRow("HTML5 page, UTF-8")
        << true
        << QByteArray("<div class=\"cols\">\r\n"
                      "  <iframe style=\"flex-grow: 50\" name=\"caf\xc3\xa9\""
                      " title=\"caf\xc3\xa9\"></iframe>\r\n"
                      "  <iframe style=\"flex-grow: 50\"></iframe>\r\n</div>\r\n");
}

void TestPreview::startsBrowserWithThePreviewFile()
{
    QFETCH(bool, html5);
    QFETCH(QByteArray, expected);
    // The DDE service is named from the file name without folder or extension: run.bin gives
    // "run". The dot in "My.Browser" is not taken for an extension.
    startWith("[Browser]\r\nFile=/opt/My.Browser/run.bin\r\n");
    m_form->editor().state().FrameNames[0] = QStringLiteral("caf\u00e9");
    if (html5) {
        auto *button = m_form->findChild<QToolButton *>(QStringLiteral("butPreview"));
        // The HTML5 action is a child of the button, reached through its custom context menu, not
        // one of the button's own actions.
        QVERIFY(button->actions().isEmpty());
        QCOMPARE(button->contextMenuPolicy(), Qt::CustomContextMenu);
        auto *action = button->findChild<QAction *>(QStringLiteral("actPreviewHtml5"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Preview as HTML5 page"));
        action->trigger();
    } else {
        m_form->butPreview_Click();
    }
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(m_optionsShown, 0);
    // Only the first two DDE calls are fixed. No browser answers, so the launcher starts it once
    // with the preview file as argument.
    QCOMPARE(m_dde->calls.mid(0, 2), (QStringList {"close", "open run|WWW_ShowFile"}));
    QCOMPARE(m_launcher->starts.size(), 1);
    QCOMPARE(m_launcher->starts[0].first, QStringLiteral("/opt/My.Browser/run.bin"));
    QCOMPARE(m_launcher->starts[0].second, previewPath());

    QFile file(previewPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The frameset file is compared whole; the HTML5 page only by its doctype line and its frame
    // part.
    if (html5) {
        QVERIFY(written.startsWith("<!DOCTYPE html>\r\n"));
        QVERIFY2(written.contains(expected), written.constData());
    } else {
        QCOMPARE(written, expected);
    }
}

void TestPreview::runningBrowserAnswersOverDde()
{
    startWith("[Browser]\r\nFile=C:\\WWW\\BROWSE.EXE\r\n");
    // With an answering browser and these two replies, the preview goes over DDE by ShowFile then
    // Activate, and no program is started.
    m_dde->answers = true;
    m_dde->replies << QStringLiteral("A") << QString();
    m_form->butPreview_Click();
    QCOMPARE(m_dde->calls,
             (QStringList {"close", "open BROWSE|WWW_ShowFile",
                           "request " + previewPath() + ",text/html,-1,", "close",
                           "open BROWSE|WWW_Activate", "request 65,0"}));
    QVERIFY(m_launcher->starts.isEmpty());
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestPreview::browserThatCannotStart_data()
{
    QTest::addColumn<ProgramLauncher::Result>("result");
    // Both launcher failures give the same message.
    QTest::newRow("no such file") << ProgramLauncher::Result::NotFound;
    QTest::newRow("file that is no program") << ProgramLauncher::Result::Failed;
}

void TestPreview::browserThatCannotStart()
{
    QFETCH(ProgramLauncher::Result, result);
    startWith("[Browser]\r\nFile=/nowhere/browser\r\n");
    m_launcher->result = result;
    m_form->butPreview_Click();
    QCOMPARE(m_dialogs->messages, QStringList {CannotStart});
    QCOMPARE(m_optionsShown, 1);
}

void TestPreview::unwritablePreviewFileKeepsLayout()
{
    startWith("[Browser]\r\nFile=/usr/bin/browser\r\n");
    // A folder with the preview file's name makes the file impossible to write.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("HTMLFile.HTM")));
    m_form->butPreview_Click();
    // One message names the path. There is no browser start and no options dialog, and the
    // two-frame layout and the enabled preview button are kept.
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(m_dialogs->messages[0].contains(previewPath()));
    QCOMPARE(m_optionsShown, 0);
    QVERIFY(m_launcher->starts.isEmpty());
    QCOMPARE(m_form->editor().state().LastFrame, 1);
    QVERIFY(m_form->editor().controls().isEnabled(QStringLiteral("butPreview")));
}

// QTEST_MAIN rather than the GUI-less form, since Form1 builds widgets.
QTEST_MAIN(TestPreview)
#include "tstui_preview.moc"
