// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "app/errorswitch.h"
#include "app/helpviewer.h"
#include "forms/form1.h"
#include "layout/panelarea.h"
#include "platform/screenpointer.h"

#include "layoutfixtures.h"
#include "scripteddialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

// Converts twips to pixels at 15 twips per pixel, truncating. For example, 735 becomes 49 and 795
// becomes 53.
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

} // namespace

// Checks the main window against its designed geometry, captions and tab order, and drives it
// through load, layout editing, compiling, help and settings. Each test gets a fresh form.
class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts in a new empty temporary folder, so the context starts up as on a first run
    // with no settings file.
    void init();
    void cleanup();
    void designedPositions_data();
    void designedPositions();
    void captionsAndLook();
    void firstRunEnablesOnlyFiveCommands();
    void activationCentresOnce();
    void enlargingMovesNothing();
    void tabOrder();
    void newLayoutShowsPanels();
    void pressSelectsFrame();
    void pointerShowsBorderUnderIt();
    void compilePutsTextOnClipboard();
    void compileMenuPutsHtml5PageOnClipboard();
    void propertyPanelEditsRecord();
    void textBoxesTakeNoControlCharacters_data();
    void textBoxesTakeNoControlCharacters();
    // Runs modal dialogs: before Quit, whose exit request ends every later event loop at once.
    void helpFromDialogOutlivesIt();
    void closeRequestQuits();
    void emptySettingsFileOpensNoDialog();
    void loadSkipsFailedReadWithTrapErrors();
    void newLayoutRereadsBrowserSetting();
    void f1OpensHelp();
    void panelOutlineIgnoresCaption_data();
    void panelOutlineIgnoresCaption();

private:
    QTemporaryDir *m_dir = nullptr;
    AppContext *m_context = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    Form1 *m_form = nullptr;
    int m_optionsShown = 0;
};

void TestForm1::init()
{
    m_dir = new QTemporaryDir;
    m_context = new AppContext;
    m_context->startUp(m_dir->path());
    m_dialogs = new ScriptedDialogs;
    // The form keeps the context and the scripted dialogs it is given. Those dialogs record
    // messages and answer open requests from a list instead of showing anything.
    m_form = new Form1(*m_context, *m_dialogs);
    m_optionsShown = 0;
    // Counts requests for the options dialog instead of opening it, so tests can assert how often
    // it was asked for.
    m_form->showOptions = [this] { ++m_optionsShown; };
}

void TestForm1::cleanup()
{
    // Deleted in reverse order of creation: the form goes before the context and dialogs it uses,
    // and the folder last.
    delete m_form;
    delete m_dialogs;
    delete m_context;
    delete m_dir;
}

// Expected rectangles in twips, as designed. geometry() is relative to each widget's parent, so
// Option1 and Option5 are measured inside the widget that holds them.
void TestForm1::designedPositions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("butPreview") << "butPreview" << twips(0, 0, 735, 855);
    QTest::newRow("butNew") << "butNew" << twips(720, 0, 735, 855);
    QTest::newRow("ButOpen") << "ButOpen" << twips(1440, 0, 735, 855);
    QTest::newRow("butSave") << "butSave" << twips(2160, 0, 735, 855);
    QTest::newRow("AddFrame") << "AddFrame" << twips(2880, 0, 735, 855);
    QTest::newRow("ButRemove") << "ButRemove" << twips(3600, 0, 795, 855);
    QTest::newRow("ButCompile") << "ButCompile" << twips(4380, 0, 735, 855);
    QTest::newRow("butOptions") << "butOptions" << twips(5100, 0, 735, 855);
    QTest::newRow("ButQuit") << "ButQuit" << twips(5820, 0, 735, 855);
    QTest::newRow("ButHelp") << "ButHelp" << twips(6540, 0, 735, 855);
    QTest::newRow("FrmScreen") << "FrmScreen" << twips(480, 900, 6315, 2775);
    QTest::newRow("Frame4") << "Frame4" << twips(480, 3780, 6315, 1875);
    QTest::newRow("txtName") << "txtName" << twips(1320, 240, 4035, 285);
    QTest::newRow("SRCtext") << "SRCtext" << twips(1320, 600, 4035, 285);
    QTest::newRow("Picture1") << "Picture1" << twips(5400, 600, 330, 285);
    QTest::newRow("lblWidth") << "lblWidth" << twips(1320, 960, 795, 315);
    QTest::newRow("lblHeight") << "lblHeight" << twips(3780, 960, 765, 315);
    QTest::newRow("Frame2") << "Frame2" << twips(1320, 1320, 1395, 495);
    QTest::newRow("Frame3") << "Frame3" << twips(3780, 1320, 2235, 495);
    QTest::newRow("Option1") << "Option1" << twips(120, 180, 735, 255);
    QTest::newRow("Option5") << "Option5" << twips(780, 180, 555, 255);
    QTest::newRow("Image1") << "Image1" << twips(660, 5700, 5925, 600);
    QTest::newRow("Image2") << "Image2" << twips(5400, 5700, 960, 600);
}

void TestForm1::designedPositions()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    // The lookup is by object name, so a renamed widget fails here rather than comparing a wrong
    // rectangle.
    QWidget *w = m_form->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
}

void TestForm1::captionsAndLook()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Panelcrew"));
    // Size in pixels of the client area.
    QCOMPARE(m_form->size(), QSize(486, 420));
    // Neither the close button nor the minimise and maximise buttons may be requested.
    QVERIFY(!(m_form->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(m_form->palette().color(QPalette::Window), QColor(192, 192, 192));
    const QStringList captions {"&Preview", "&New",     "&Open",    "&Save", "&Add",
                                "&Remove",  "&Compile", "&Options", "&Quit", "&Help"};
    const QStringList names {"butPreview", "butNew",     "ButOpen",    "butSave", "AddFrame",
                             "ButRemove",  "ButCompile", "butOptions", "ButQuit", "ButHelp"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(m_form->findChild<QAbstractButton *>(names[i])->text(), captions[i]);
    QCOMPARE(m_form->findChild<QLabel *>("Label7")->text(), QStringLiteral("Name "));
    QCOMPARE(m_form->findChild<QLabel *>("Label1")->text(), QStringLiteral("Frame URL"));
    QCOMPARE(m_form->findChild<QLabel *>("Label4")->text(),
             QStringLiteral("Resizeable Frame Border"));
    QCOMPARE(m_form->findChild<QRadioButton *>("Option1")->text(), QStringLiteral("Auto"));
}

void TestForm1::firstRunEnablesOnlyFiveCommands()
{
    // A fresh folder has no settings file, which makes this a first run.
    QVERIFY(m_context->FirstRun);
    // The options dialog opens over the shown, centred main window.
    int activationsBeforeOptions = -1;
    // The capture by reference is valid because Form_Load calls the callback synchronously within
    // this test.
    m_form->showOptions = [this, &activationsBeforeOptions] {
        ++m_optionsShown;
        activationsBeforeOptions = m_form->activationCount();
    };
    m_form->Form_Load();
    QCOMPARE(m_optionsShown, 1);
    QVERIFY(m_form->isVisible());
    // An activation count of 1 at the moment options are requested shows the window was shown and
    // activated before the dialog.
    QCOMPARE(activationsBeforeOptions, 1);
    QVERIFY(!m_context->FirstRun);
    // Loading on a first run writes no settings file.
    QVERIFY(!QFileInfo::exists(m_context->iniFilePath()));
    const QStringList enabled {"butNew", "ButOpen", "butOptions", "ButHelp", "ButQuit"};
    const QStringList disabled {"butPreview", "butSave", "AddFrame", "ButRemove", "ButCompile",
                                "txtName",    "SRCtext", "Option1",  "Option5",   "Picture1"};
    for (const QString &name : enabled)
        QVERIFY2(m_form->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    for (const QString &name : disabled)
        QVERIFY2(!m_form->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    // A later load (no first run any more) does not open the options again.
    m_form->Form_Load();
    QCOMPARE(m_optionsShown, 1);
}

void TestForm1::activationCentresOnce()
{
    // Counts the calls that unload the splash screen.
    int unloads = 0;
    m_form->unloadSplash = [&unloads] { ++unloads; };
    m_form->show();
    m_form->Form_Activate();
    const QRect screen = m_form->screen()->geometry();
    const QRect frame = m_form->frameGeometry();
    // Centres are compared within 1 pixel to allow for integer rounding of odd sizes.
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
    QVERIFY(m_form->findChild<QLabel *>("FrmScreenPicture")->isVisible());
    QCOMPARE(unloads, 1);

    // A second activation after the user has moved the window must neither re-centre it nor unload
    // the splash again.
    m_form->move(10, 20);
    m_form->Form_Activate();
    QCOMPARE(m_form->pos(), QPoint(10, 20));
    QCOMPARE(unloads, 1);
}

void TestForm1::enlargingMovesNothing()
{
    QWidget *screen = m_form->findChild<QWidget *>("FrmScreen");
    const QRect before = screen->geometry();
    // Controls keep their designed positions. Nothing is anchored to the window's size.
    m_form->resize(900, 700);
    QCOMPARE(screen->geometry(), before);
    QCOMPARE(m_form->findChild<QWidget *>("ButHelp")->geometry(), twips(6540, 0, 735, 855));
}

void TestForm1::tabOrder()
{
    // Focus order among widgets that take focus, starting from txtName. The loop compares entries
    // from the second one onward.
    const QStringList expected {"txtName", "SRCtext",  "Option4",    "Option5",    "Option1",
                                "Option2", "Option3",  "butPreview", "butNew",     "ButOpen",
                                "butSave", "AddFrame", "ButRemove",  "ButCompile", "butOptions",
                                "ButQuit", "ButHelp",  "FrmScreen"};
    QWidget *w = m_form->findChild<QWidget *>("txtName");
    for (int i = 1; i < expected.size(); ++i) {
        w = w->nextInFocusChain();
        // Labels and other NoFocus widgets in the chain are skipped, as Tab skips them.
        while (w && w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        QCOMPARE(w->objectName(), expected[i]);
    }
}

void TestForm1::newLayoutShowsPanels()
{
    m_form->Form_Load();
    LayoutEditor &editor = m_form->editor();
    newLayout(editor, QStringLiteral("Cols"), 3);
    m_form->syncFromEditor();
    const QList<PanelArea::Panel> &panels = m_form->panels();
    // FrmScreen is 6315 × 2775 twips, 421 × 185 pixels, so three equal columns are 2105 twips
    // each.
    QCOMPARE(panels.size(), 3);
    // 2105 twips is 140.33 pixels: the edges are rounded so the panels meet.
    QCOMPARE(panels[0].geometry, QRect(0, 0, 140, 185));
    // Edges at 0, 140.33 and 280.67 round to 0, 140 and 281, giving widths 140, 141 and 140 that
    // add up to 421.
    QCOMPARE(panels[1].geometry, QRect(140, 0, 141, 185));
    QCOMPARE(panels[2].geometry, QRect(281, 0, 140, 185));
    // The third panel, the current frame after a new layout, is drawn differently from the others.
    QCOMPARE(panels[2].appearance, 6);
    QCOMPARE(m_form->findChild<QGroupBox *>("Frame4")->title(), QStringLiteral("Frame 3"));
    // Three equal columns: one third is shown as 33.
    QCOMPARE(m_form->findChild<QLabel *>("lblWidth")->text(), QStringLiteral("33"));
    QVERIFY(m_form->findChild<QWidget *>("ButCompile")->isEnabled());
    // Remove stays disabled with the layout as newLayout leaves it, while Compile is enabled.
    QVERIFY(!m_form->findChild<QWidget *>("ButRemove")->isEnabled());
}

void TestForm1::pressSelectsFrame()
{
    m_form->Form_Load();
    LayoutEditor &editor = m_form->editor();
    newLayout(editor, QStringLiteral("Cols"), 2);
    m_form->syncFromEditor();
    m_form->show();
    // Clicks 30 × 40 pixels inside the first panel, whose top-left is the area's origin.
    QTest::mouseClick(m_form->panelArea(), Qt::LeftButton, {},
                      m_form->panels()[0].geometry.topLeft() + QPoint(30, 40));
    QCOMPARE(editor.state().CurrentFrame, 0);
    // The drag start is kept in twips: 30 px × 15 = 450 and 40 px × 15 = 600.
    QCOMPARE(editor.drag().LastX, qint16(450));
    QCOMPARE(editor.drag().LastY, qint16(600));
    QCOMPARE(m_form->findChild<QGroupBox *>("Frame4")->title(), QStringLiteral("Frame 1"));
    // Selection moves the current frame's look to panel 0, and panel 1 takes the other look.
    QCOMPARE(m_form->panels()[0].appearance, 6);
    QCOMPARE(m_form->panels()[1].appearance, 1);
}

// The pointer moved by the window system (no button held) over the drawing
// area: the sizing pointer on the border between two columns, the arrow
// inside a panel and over the rest of the window.
void TestForm1::pointerShowsBorderUnderIt()
{
    m_form->Form_Load();
    newLayout(m_form->editor(), QStringLiteral("Cols"), 2);
    m_form->syncFromEditor();
    m_form->show();
    // Waits for the window to be exposed, because pointer moves reach only a window the window
    // system has shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QWidget *area = m_form->panelArea();
    const QRect first = m_form->panels()[0].geometry;
    const int y = first.center().y();
    QTest::mouseMove(area, QPoint(first.center().x(), y));
    QCOMPARE(ScreenPointer::current(), 1);
    // first.right() is the last pixel column of the first panel, where it meets the second.
    QTest::mouseMove(area, QPoint(first.right(), y));
    QCOMPARE(ScreenPointer::current(), 9);
    // A point near the bottom-left of the window, outside the drawing area.
    QTest::mouseMove(m_form, QPoint(5, m_form->height() - 5));
    QCOMPARE(ScreenPointer::current(), 1);
}

void TestForm1::compilePutsTextOnClipboard()
{
    m_form->Form_Load();
    LayoutEditor &editor = m_form->editor();
    newLayout(editor, QStringLiteral("Cols"), 1);
    m_form->ButCompile_Click();
    const QString expected
        = QStringLiteral("<FRAMESET COLS=\"100%\">\r\n  <FRAME SCROLLING=AUTO>\r\n </FRAMESET>");
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QCOMPARE(
        m_dialogs->messages,
        QStringList {QStringLiteral(
            "The code for your Frames has been placed in the Clipboard. Use the Paste Function "
            "in your editor to add this code to your HTML document.")});
    // Compiling again produces the same text, so the clipboard content does not depend on the
    // earlier compile.
    m_form->ButCompile_Click();
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void TestForm1::compileMenuPutsHtml5PageOnClipboard()
{
    m_form->Form_Load();
    auto *button = m_form->findChild<QToolButton *>("ButCompile");
    // A button with actions of its own would draw a menu arrow.
    QVERIFY(button->actions().isEmpty());
    // The menu comes from a custom context-menu request instead. The action is a child of the
    // button but not added to it.
    QCOMPARE(button->contextMenuPolicy(), Qt::CustomContextMenu);
    auto *action = button->findChild<QAction *>("actCompileHtml5");
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Compile as HTML5 page"));

    newLayout(m_form->editor(), QStringLiteral("Cols"), 2);
    // A local file URL with a drive-letter bar. The page writes only its file name, with the
    // ampersand escaped as &amp;.
    m_form->editor().state().FrameSources[0] = QStringLiteral("File:///C|/web/a&b.htm");
    m_form->syncFromEditor();
    // Filled first, so the check proves the action replaced the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    action->trigger();
    const QString page = QGuiApplication::clipboard()->text();
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>\r\n")));
    QVERIFY(page.contains(
        QStringLiteral("<iframe style=\"flex-grow: 50\" src=\"a&amp;b.htm\"></iframe>")));
    QCOMPARE(page.count(QStringLiteral("<iframe ")), 2);
    const QString done
        = QStringLiteral("The HTML5 page for your Frames has been placed in the Clipboard. Use the "
                         "Paste Function in your editor to save it as an HTML document.");
    QCOMPARE(m_dialogs->messages, QStringList {done});

    // A name HTML5 does not allow is left out of the page, and the message says so.
    m_form->editor().state().FrameNames[1] = QStringLiteral("_main");
    action->trigger();
    // The reserved name goes into the title attribute, and no name attribute is written.
    QVERIFY(QGuiApplication::clipboard()->text().contains(
        QStringLiteral("<iframe style=\"flex-grow: 50\" title=\"_main\"></iframe>")));
    // The warning is appended to the usual message, and the frame is numbered from 1.
    QCOMPARE(m_dialogs->messages.last(),
             done
                 + QStringLiteral(" The name of Frame 2, \"_main\", begins with \"_\", which an "
                                  "HTML5 page does not allow: the page keeps it only as the "
                                  "frame's title, so links cannot target that frame by its name."));
}

void TestForm1::propertyPanelEditsRecord()
{
    m_form->Form_Load();
    LayoutEditor &editor = m_form->editor();
    newLayout(editor, QStringLiteral("Rows"), 2);
    m_form->syncFromEditor();
    m_form->show();
    auto *name = m_form->findChild<QLineEdit *>("txtName");
    // A lone underscore is refused with one message, and the box stays empty.
    QTest::keyClicks(name, QStringLiteral("_"));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(name->text(), QString());
    QTest::keyClicks(name, QStringLiteral("main"));
    // Index 1 is the current frame after a two-row layout, so typing in the box edits its record.
    QCOMPARE(editor.state().FrameNames[1], QStringLiteral("main"));
    m_form->findChild<QRadioButton *>("Option5")->click();
    // Option5 adds NORESIZE to the scrolling value and unchecks Option4, which is in another
    // group.
    QCOMPARE(editor.state().FrameAttributes[1], QStringLiteral("SCROLLING=AUTO NORESIZE"));
    QVERIFY(!m_form->findChild<QRadioButton *>("Option4")->isChecked());

    // The scripted open dialog returns this path. The form turns it into a file URL for both the
    // record and the box.
    m_dialogs->openAnswers << QStringLiteral("/home/user/web/a.htm");
    m_form->Picture1_Click();
    QCOMPARE(editor.state().FrameSources[1], QStringLiteral("File:///home/user/web/a.htm"));
    QCOMPARE(m_form->findChild<QLineEdit *>("SRCtext")->text(),
             QStringLiteral("File:///home/user/web/a.htm"));
    // The open dialog starts in the default HTML folder from the settings.
    QCOMPARE(m_dialogs->openRequests.first().startFolder, m_context->DefaultHtmlPath);
}

void TestForm1::textBoxesTakeNoControlCharacters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("name, line breaks") << "txtName"
                                       << "ab\r\ncd\n"
                                       << "abcd";
    QTest::newRow("name, tab and NUL")
        << "txtName" << QStringLiteral("a\tb") + QChar(0) + u'c' << "abc";
    QTest::newRow("source, line break and escape") << "SRCtext"
                                                   << "x.htm\r\n\x1b<y>\u0085"
                                                   << "x.htm<y>";
    QTest::newRow("source, ordinary text untouched") << "SRCtext"
                                                     << "File:///a b/\u00e9\u20ac.htm"
                                                     << "File:///a b/\u00e9\u20ac.htm";
}

// Pasted text keeps everything but its control characters, which would be
// copied into the mark-up.
void TestForm1::textBoxesTakeNoControlCharacters()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    m_form->Form_Load();
    LayoutEditor &editor = m_form->editor();
    newLayout(editor, QStringLiteral("Cols"), 2);
    m_form->syncFromEditor();
    m_form->show();
    auto *edit = m_form->findChild<QLineEdit *>(box);
    QGuiApplication::clipboard()->setText(pasted);
    // Focus is given so the paste goes through the box's normal editing path.
    edit->setFocus();
    edit->paste();
    QCOMPARE(edit->text(), kept);
    const int current = editor.state().CurrentFrame;
    // The filtered text also reaches the current frame's record: name or source, depending on the
    // box.
    QCOMPARE(box == QLatin1String("txtName") ? editor.state().FrameNames[current]
                                             : editor.state().FrameSources[current],
             kept);
}

void TestForm1::closeRequestQuits()
{
    // The window has no close button, but a window manager may draw one and a
    // session that ends asks every window to close: that does what Quit does.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Goes through the window handle, as a window-manager close request would. The close must be
    // accepted.
    QVERIFY(m_form->windowHandle()->close());
    QVERIFY(!m_form->isVisible());
}

void TestForm1::emptySettingsFileOpensNoDialog()
{
    QTemporaryDir dir;
    // A settings file that exists but is empty. Its presence means this is not a first run, so no
    // options dialog opens.
    QFile ini(dir.filePath(QStringLiteral("PnlCrew.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    AppContext context;
    context.startUp(dir.path());
    // A local form and context of its own; the shared m_dialogs outlives both.
    Form1 form(context, *m_dialogs);
    int shown = 0;
    form.showOptions = [&shown] { ++shown; };
    form.Form_Load();
    QCOMPARE(shown, 0);
    QVERIFY(!context.TrapErrors);
    for (const QString &value :
         {context.BrowserFile, context.DefaultHtmlPath, context.Animations, context.Visibility})
        QVERIFY(value.isEmpty());
    QVERIFY(!form.findChild<QWidget *>("ButCompile")->isEnabled());
    // The size is read after close, from the file on disk.
    QCOMPARE(ini.size(), 0); // nothing written at start
}

void TestForm1::loadSkipsFailedReadWithTrapErrors()
{
    // The settings file becomes unreadable after start: a folder in its place.
    // The load runs step by step whatever the switch says; the reader itself
    // lets the failure through when the switch is on.
    QTemporaryDir dir;
    AppContext context;
    context.startUp(dir.path());
    // Made after startUp, so the context starts up normally and only later reads fail.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("PnlCrew.ini")));
    context.FirstRun = false;
    context.BrowserFile = QStringLiteral("stale");
    context.TrapErrors = true;
    Form1 form(context, *m_dialogs);
    // Returns the failure that escaped the call, if any. Here none may, because the load skips the
    // failed read.
    const auto failure = ErrorSwitch::escapedFailure([&form] { form.Form_Load(); });
    QVERIFY(!failure.has_value());
    // The failed read leaves the previous value in place.
    QCOMPARE(context.BrowserFile, QStringLiteral("stale"));
    QVERIFY(!form.findChild<QWidget *>("ButCompile")->isEnabled());
    // Read directly, the same setting does let the failure escape while the switch is on.
    QVERIFY(ErrorSwitch::escapedFailure([&context] {
                context.GetIni(QStringLiteral("Browser"), QStringLiteral("File"));
            }).has_value());
}

void TestForm1::newLayoutRereadsBrowserSetting()
{
    m_form->Form_Load();
    QFile ini(m_context->iniFilePath());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Written after the load, so only a reread at new-layout time can pick it up.
    ini.write("[Browser]\r\nFile=/usr/bin/chromium\r\n");
    ini.close();
    LayoutEditor &editor = m_form->editor();
    newLayout(editor, QStringLiteral("Cols"), 2);
    QCOMPARE(m_context->BrowserFile, QStringLiteral("/usr/bin/chromium"));
}

void TestForm1::f1OpensHelp()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QTest::keyClick(m_form->findChild<QWidget *>("txtName"), Qt::Key_F1);
    HelpViewer *viewer = nullptr;
    // The viewer is a top-level window of its own, so it is found among the application's
    // top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *v = qobject_cast<HelpViewer *>(w))
            viewer = v;
    }
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Panelcrew Help"));
    // Where it must overlap the main window, it leaves the toolbar uncovered.
    const QWidget *toolbarEnd = m_form->findChild<QWidget *>("ButHelp");
    // The toolbar in global coordinates: from the client origin to the bottom of the help button,
    // inclusive.
    const QRect toolbar(m_form->mapToGlobal(QPoint(0, 0)),
                        QSize(m_form->width(), toolbarEnd->geometry().bottom() + 1));
    QVERIFY(!viewer->frameGeometry().intersects(toolbar));
    // Escape closes it, as it closes other viewers.
    QTest::keyClick(viewer->browser(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
}

namespace {

// Counts the mouse presses that reach a widget.
class PressCounter : public QObject
{
public:
    int presses = 0;

protected:
    // Counts presses without consuming them; the base filter returns false, so the event still
    // reaches the widget.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return QObject::eventFilter(watched, event);
    }
};

// Returns the first visible help viewer, or null if none is shown.
HelpViewer *openHelpViewer()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *viewer = qobject_cast<HelpViewer *>(w); viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

} // namespace

void TestForm1::helpFromDialogOutlivesIt()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QPointer<HelpViewer> viewer;
    PressCounter counter;
    // Stays -1 unless the viewer was found and clicked while the dialog was modal.
    int pressesWhileModal = -1;
    // F1 in the new-layout dialog while it runs modally, then Cancel.
    QTimer::singleShot(0, this, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QTest::keyClick(dialog, Qt::Key_F1);
        viewer = openHelpViewer();
        if (viewer) {
            // Usable beside the modal dialog: a click on its text gets through.
            QVERIFY(QTest::qWaitForWindowExposed(viewer));
            viewer->browser()->viewport()->installEventFilter(&counter);
            // Through the window, where input to a blocked window is dropped.
            const QWidget *text = viewer->browser()->viewport();
            QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {},
                              text->mapTo(viewer, QPoint(20, 20)));
            // Exactly one press counted shows that the modal dialog did not block the viewer.
            pressesWhileModal = counter.presses;
            // Kept above the dialog by the window manager.
            QCOMPARE(viewer->windowHandle()->transientParent(), dialog->windowHandle());
        }
        // Closes the dialog so butNew_Click returns.
        dialog->findChild<QAbstractButton *>("Command2")->click();
    });
    m_form->butNew_Click();
    QVERIFY(viewer);
    QCOMPARE(pressesWhileModal, 1);
    QVERIFY(viewer->isVisible());
    // Then a window of its own, which the main window may cover while in use.
    QCOMPARE(viewer->windowHandle()->transientParent(), nullptr);
    // F1 again, from the main window, finds the same open viewer.
    QTest::keyClick(m_form->findChild<QWidget *>("txtName"), Qt::Key_F1);
    // The same pointer confirms that one viewer is reused rather than a second one opened.
    QCOMPARE(openHelpViewer(), viewer.data());
    viewer->close();
}

namespace {

// The first row, going down a column, that is not the grey face: the top of
// the frame's outline (or of whatever is drawn first there).
int firstDrawnRow(const QImage &image, int x)
{
    const QRgb face = QColor(192, 192, 192).rgb();
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != face)
            return y;
    }
    return -1;
}

} // namespace

void TestForm1::panelOutlineIgnoresCaption_data()
{
    QTest::addColumn<int>("columns");
    QTest::newRow("one frame") << 1;
    QTest::newRow("three frames") << 3;
}

void TestForm1::panelOutlineIgnoresCaption()
{
    QFETCH(int, columns);
    auto *frame4 = m_form->findChild<QGroupBox *>("Frame4");
    m_form->Form_Load();
    // The box's look before any layout exists, used as the reference outline.
    const QImage bare = frame4->grab().toImage();
    // Away from the caption's corner, so the caption itself is not measured.
    const int x = frame4->width() / 2;
    const int outlineTop = firstDrawnRow(bare, x);
    QVERIFY(outlineTop >= 0);

    // Three columns give the title "Frame 3", a longer caption than "Frame 1".
    newLayout(m_form->editor(), QStringLiteral("Cols"), columns);
    m_form->syncFromEditor();
    QCOMPARE(frame4->title(), QStringLiteral("Frame %1").arg(columns));
    const QImage captioned = frame4->grab().toImage();
    // The outline's top row does not move whatever the caption's length.
    QCOMPARE(firstDrawnRow(captioned, x), outlineTop);
    // The name box lies inside the outline, below its top line.
    QVERIFY(m_form->findChild<QWidget *>("txtName")->y() > outlineTop);
    // The caption is written: its corner is no longer the bare outline.
    QVERIFY(captioned.copy(0, 0, x, 16) != bare.copy(0, 0, x, 16));
}

QTEST_MAIN(TestForm1)
#include "tstui_form1.moc"
