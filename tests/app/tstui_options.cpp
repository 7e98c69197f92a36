// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "app/foldertreemodel.h"
#include "app/options.h"
#include "forms/form1.h"
#include "platform/screenpointer.h"
#include "presentation/characterchoice.h"

#include "layoutfixtures.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

namespace {

// Returns the file's bytes, or an empty array when it cannot be opened, so a missing settings file
// compares as empty instead of failing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open makes the QVERIFY return from this helper only, leaving the calling test running
// with nothing written.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Tests the Options dialog mostly through its owning Form1: layout, captions, tab order, reading
// and writing the settings file, the folder tree, and what Ok, Cancel and a window close change in
// memory and in the open layout.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void designedPositions_data();
    void designedPositions();
    void captionsTextsAndTabOrder();
    void pointerResetOverFrames();
    void firstRunCreatesFileInOrder();
    void loadRereadsSettings();
    void settingThatIsNoNumber_data();
    void settingThatIsNoNumber();
    void missingFolderShowsCurrentFolder();
    void folderListShowsFolderAtOnceAndKeepsIt();
    void framesAreTheWindowGrey_data();
    void framesAreTheWindowGrey();
    void closeRequestDoesWhatCancelDoes();
    void browseThenCancelKeepsPathInMemory();
    void onlyBrowserChangedLeavesPanels();
    void invisibleBlanksPanelsAndMovesCounter();
    void failedWriteKeepsOtherSettings();
    void loadedWithoutShowingIsShownWithoutReload();
    void okTellsWhoeverOpenedIt();

private:
    // Every test gets the dialog through the form, so repeated calls show whether an already
    // loaded dialog is reused.
    Options *load() { return m_form->optionsDialog(); }
    template<typename T> T *child(Options *d, const char *name)
    {
        return d->findChild<T *>(QLatin1String(name));
    }
    void startWith(const QByteArray &ini);

    // All four are created in init and deleted in cleanup, so each test starts from an empty
    // temporary folder with no settings file.
    QTemporaryDir *m_dir = nullptr;
    AppContext *m_context = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    Form1 *m_form = nullptr;
};

void TestOptions::init()
{
    // The context is started on the fresh temporary folder, so its settings file lives there and
    // FirstRun holds until a test writes one.
    m_dir = new QTemporaryDir;
    m_context = new AppContext;
    m_context->startUp(m_dir->path());
    m_dialogs = new ScriptedDialogs;
    m_form = new Form1(*m_context, *m_dialogs);
    // The form's showOptions callable is replaced by one that does nothing, so nothing the form
    // does through it puts a window up during a test.
    m_form->showOptions = [] {};
}

void TestOptions::cleanup()
{
    // The form was built from the context and the dialogs, so it is deleted before them.
    delete m_form;
    delete m_dialogs;
    delete m_context;
    delete m_dir;
}

void TestOptions::startWith(const QByteArray &ini)
{
    // The settings are written first and the context is started again, so it reads them as it
    // would on a fresh start.
    writeAll(m_context->iniFilePath(), ini);
    m_context->startUp(m_dir->path());
}

// Each row names a control, the widget it must sit directly in, and its designed rectangle in
// twips; the test divides every value by 15 to get pixels.
void TestOptions::designedPositions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Frame1") << "Frame1"
                            << "Options" << QRect(60, 1260, 5655, 3315);
    QTest::newRow("cmbSplash") << "cmbSplash"
                               << "Frame1" << QRect(3840, 960, 735, 315);
    QTest::newRow("Frame2") << "Frame2"
                            << "Frame1" << QRect(0, 0, 2775, 3315);
    QTest::newRow("DirPath") << "DirPath"
                             << "Frame2" << QRect(180, 1020, 2415, 2055);
    QTest::newRow("Label1") << "Label1"
                            << "Frame2" << QRect(360, 420, 1995, 615);
    QTest::newRow("Frame4") << "Frame4"
                            << "Frame1" << QRect(2760, 1560, 2895, 1755);
    QTest::newRow("cmbChars") << "cmbChars"
                              << "Frame4" << QRect(840, 960, 1395, 315);
    QTest::newRow("Label3") << "Label3"
                            << "Frame4" << QRect(480, 420, 1995, 315);
    QTest::newRow("Label2") << "Label2"
                            << "Frame1" << QRect(3120, 420, 2295, 435);
    QTest::newRow("Frame3") << "Frame3"
                            << "Options" << QRect(60, 4560, 5655, 975);
    QTest::newRow("txtBrowserFile") << "txtBrowserFile"
                                    << "Frame3" << QRect(600, 540, 4095, 285);
    QTest::newRow("Label6") << "Label6"
                            << "Frame3" << QRect(1620, 240, 2475, 255);
    QTest::newRow("Picture6") << "Picture6"
                              << "Frame3" << QRect(4740, 540, 330, 285);
    QTest::newRow("butOk") << "butOk"
                           << "Options" << QRect(1560, 5700, 1215, 375);
    QTest::newRow("butCancel") << "butCancel"
                               << "Options" << QRect(3180, 5700, 1215, 375);
    QTest::newRow("Label4") << "Label4"
                            << "Options" << QRect(60, 0, 5595, 1215);
}

// Example: Frame1's twips rectangle (60, 1260, 5655, 3315) must come out as geometry (4, 84, 377,
// 221) inside the dialog; integer division drops any remainder.
void TestOptions::designedPositions()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QWidget *w = load()->findChild<QWidget *>(name);
    QVERIFY(w);
    // The parent is compared by object name, so a control placed in the wrong frame fails even
    // when its coordinates are right.
    QCOMPARE(w->parentWidget()->objectName(), container);
    QCOMPARE(w->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
}

void TestOptions::captionsTextsAndTabOrder()
{
    Options *d = load();
    QCOMPARE(d->windowTitle(), QStringLiteral("Frame Options"));
    QCOMPARE(d->size(), QSize(385, 412));
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(d->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(child<QWidget>(d, "Frame1")->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(child<QComboBox>(d, "cmbChars")->palette().color(QPalette::Base), QColor(Qt::white));
    const QString text = child<QLabel>(d, "Label4")->text();
    QVERIFY(text.startsWith(QStringLiteral("This screen allows you to customise panelcrew's")));
    QVERIFY(text.contains(QStringLiteral("location for  HTML files")));
    QVERIFY(text.endsWith(QStringLiteral("preview files from within Panelcrew")));
    QCOMPARE(child<QPushButton>(d, "butOk")->text(), QStringLiteral("&Ok"));
    QCOMPARE(child<QPushButton>(d, "butCancel")->text(), QStringLiteral("&Cancel"));
    QCOMPARE(child<QLabel>(d, "Label6")->text(), QStringLiteral("Please select your Browser"));
    QCOMPARE(child<QComboBox>(d, "cmbSplash")->itemText(1), QStringLiteral("Off"));
    QCOMPARE(child<QComboBox>(d, "cmbChars")->itemText(1), QStringLiteral("Invisible"));

    const QStringList expected {"txtBrowserFile", "cmbChars", "DirPath",
                                "cmbSplash",      "butOk",    "butCancel"};
    QStringList chain;
    QWidget *w = child<QWidget>(d, "txtBrowserFile");
    for (int i = 0; i < expected.size(); ++i) {
        chain << w->objectName();
        // Widgets that take no focus, are disabled or have no object name are skipped, so only the
        // named, designed controls count as stops.
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || w->objectName().isEmpty());
    }
    QCOMPARE(chain, expected);
    QCOMPARE(w->objectName(), QStringLiteral("txtBrowserFile"));
}

void TestOptions::pointerResetOverFrames()
{
    Options *d = load();
    // The pointer is set to 7 before each move, so reading 1 afterwards shows that the move itself
    // reset it; the dialog, each frame and Label4 are all tried.
    for (const char *name : {"Options", "Frame1", "Frame2", "Frame3", "Frame4", "Label4"}) {
        ScreenPointer::set(7);
        // "Options" is the dialog itself, which findChild would never return because it searches
        // children only.
        QWidget *w = QLatin1String(name) == QLatin1String("Options") ? d : child<QWidget>(d, name);
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QCOMPARE(ScreenPointer::current(), 1);
    }
}

void TestOptions::firstRunCreatesFileInOrder()
{
    // The context was started on an empty folder, so it must report a first run before the dialog
    // is loaded.
    QVERIFY(m_context->FirstRun);
    Options *d = load();
    QCOMPARE(child<QComboBox>(d, "cmbSplash")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(d, "cmbChars")->currentIndex(), 0);
    QCOMPARE(child<QLineEdit>(d, "txtBrowserFile")->text(), QString());
    QCOMPARE(d->shownFolder(), QDir::currentPath());

    // On a first run Ok writes the whole file: SplashScreen, Characters, then Browser, each key on
    // a CRLF line, with the current directory as the folder and an empty browser file.
    d->butOk_Click();
    QCOMPARE(readAll(m_context->iniFilePath()),
             "[SplashScreen]\r\nAnimations=0\r\n[Characters]\r\nVisibility=0\r\n[Browser]\r\nPath="
                 + QDir::currentPath().toUtf8() + "\r\nFile=\r\n");
    QVERIFY(d->isHidden());
}

void TestOptions::loadRereadsSettings()
{
    startWith("[Browser]\r\nFile=/opt/b/run\r\nPath=" + m_dir->path().toUtf8()
              + "\r\n[SplashScreen]\r\nAnimations=1\r\n[Characters]\r\nVisibility=1\r\n");
    // In-memory changes that were never confirmed are discarded; the previous
    // visibility is the one in memory before the re-read.
    m_context->BrowserFile = QStringLiteral("/browsed/but/cancelled");
    // The file says 1 and memory says 0 at load time, so PreviousVisibility being 0 shows it is
    // taken before load re-reads the file.
    m_context->Visibility = QStringLiteral("0");
    Options *d = load();
    QCOMPARE(d->PreviousVisibility, qint16(0));
    QCOMPARE(m_context->BrowserFile, QStringLiteral("/opt/b/run"));
    QCOMPARE(m_context->Visibility, QStringLiteral("1"));
    QCOMPARE(child<QLineEdit>(d, "txtBrowserFile")->text(), QStringLiteral("/opt/b/run"));
    QCOMPARE(child<QComboBox>(d, "cmbSplash")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>(d, "cmbChars")->currentIndex(), 1);
    QCOMPARE(d->shownFolder(), m_dir->path());
    auto *tree = child<QTreeView>(d, "DirPath");
    // The tree's current row must hold the configured folder too, not only the value shownFolder
    // reports.
    QCOMPARE(tree->currentIndex().data(FolderTreeModel::PathRole).toString(), m_dir->path());
}

void TestOptions::settingThatIsNoNumber_data()
{
    QTest::addColumn<QByteArray>("animations");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("stored");
    // A word and a number beyond the two combo items both leave no item selected (index -1), which
    // Ok writes back as "-1"; " 1" with a leading blank is still read as 1.
    QTest::newRow("words") << QByteArray("off") << -1 << QByteArray("-1");
    QTest::newRow("out of the list") << QByteArray("7") << -1 << QByteArray("-1");
    QTest::newRow("blanks around") << QByteArray(" 1") << 1 << QByteArray("1");
}

void TestOptions::settingThatIsNoNumber()
{
    QFETCH(QByteArray, animations);
    QFETCH(int, position);
    QFETCH(QByteArray, stored);
    startWith("[SplashScreen]\r\nAnimations=" + animations + "\r\n");
    Options *d = load();
    QCOMPARE(child<QComboBox>(d, "cmbSplash")->currentIndex(), position);
    d->butOk_Click();
    QVERIFY(readAll(m_context->iniFilePath())
                .startsWith("[SplashScreen]\r\nAnimations=" + stored + "\r\n"));
    QCOMPARE(m_context->Animations, QString::fromLatin1(stored));
}

void TestOptions::missingFolderShowsCurrentFolder()
{
    // The configured folder does not exist, so the dialog falls back to the current directory, and
    // Ok stores that fallback both in memory and in the file.
    startWith("[Browser]\r\nPath=" + m_dir->path().toUtf8() + "/gone\r\n");
    Options *d = load();
    QCOMPARE(d->shownFolder(), QDir::currentPath());
    d->butOk_Click();
    QCOMPARE(m_context->DefaultHtmlPath, QDir::currentPath());
    QVERIFY(readAll(m_context->iniFilePath())
                .contains("\r\nPath=" + QDir::currentPath().toUtf8() + "\r\n"));
}

void TestOptions::folderListShowsFolderAtOnceAndKeepsIt()
{
    // A site folder among others, each with folders of its own to open.
    QDir site(m_dir->path());
    // Sibling folders sort before and after pcw, each with a subfolder so it can be expanded;
    // ".hidden/site" serves the last check.
    for (const char *folder :
         {"site/aaa/x", "site/bbb/y", "site/pcw/img", "site/shots/z", "site/zzz/w", ".hidden/site"})
        QVERIFY(site.mkpath(QLatin1String(folder)));
    QVERIFY(site.cd(QStringLiteral("site")));
    const QString shown = site.filePath(QStringLiteral("pcw"));
    startWith("[Browser]\r\nPath=" + shown.toUtf8() + "\r\n");
    Options *d = load();
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));

    // At once, without waiting for anything: the folder is current and in
    // view, with its parent in view above it.
    auto *tree = child<QTreeView>(d, "DirPath");
    // Checked right after exposure with no wait, so a tree that selects the folder only when a
    // later directory listing arrives fails here.
    const QModelIndex folder = tree->currentIndex();
    QCOMPARE(folder.data(FolderTreeModel::PathRole).toString(), shown);
    const QRect view = tree->viewport()->rect();
    QVERIFY(view.contains(tree->visualRect(folder)));
    QVERIFY(view.contains(tree->visualRect(folder.parent())));
    for (QModelIndex up = folder.parent(); up.isValid(); up = up.parent())
        QVERIFY(tree->isExpanded(up));

    // Opening a folder by its arrow opens it and nothing more: no scroll, no
    // other folder chosen, however long the folder takes to appear.
    const int scrolled = tree->verticalScrollBar()->value();
    // bbb is the row above pcw because siblings sort by name: aaa, bbb, pcw, shots, zzz.
    const QModelIndex other = folder.sibling(folder.row() - 1, 0); // bbb
    QCOMPARE(other.data().toString(), QStringLiteral("bbb"));
    const QRect row = tree->visualRect(other);
    // The expand arrow lies in the indentation left of the row; half an indentation left of the
    // row's left edge, at its vertical middle, hits it.
    const QPoint arrow(row.left() - tree->indentation() / 2, row.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, arrow);
    QVERIFY(tree->isExpanded(other));
    // The wait gives late directory listings time to arrive, so a scroll or selection change they
    // cause shows up in the checks below.
    QTest::qWait(300);
    QCOMPARE(tree->verticalScrollBar()->value(), scrolled);
    QCOMPARE(tree->currentIndex(), QModelIndex(folder));
    QCOMPARE(d->shownFolder(), shown);

    // A folder inside a hidden one is shown all the same.
    const QString hidden = m_dir->path() + QStringLiteral("/.hidden/site");
    // showFolder returns whether it could show the path; a folder under a dot-named parent must
    // still succeed.
    QVERIFY(d->showFolder(hidden));
    QCOMPARE(d->shownFolder(), hidden);
}

void TestOptions::framesAreTheWindowGrey_data()
{
    // A point in each frame that no control covers, in the frame's pixels.
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QPoint>("at");
    // Points are in each frame's own pixels, picked where no child control lies; the test confirms
    // that with childAt before sampling.
    QTest::newRow("Frame1") << "Frame1" << QPoint(250, 10);
    QTest::newRow("Frame2") << "Frame2" << QPoint(8, 12);
    QTest::newRow("Frame3") << "Frame3" << QPoint(12, 30);
    QTest::newRow("Frame4") << "Frame4" << QPoint(12, 100);
}

void TestOptions::framesAreTheWindowGrey()
{
    QFETCH(QString, frame);
    QFETCH(QPoint, at);
    Options *d = load();
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    auto *w = d->findChild<QWidget *>(frame);
    QVERIFY(w);
    QCOMPARE(w->childAt(at), nullptr);
    // grab renders at the device pixel ratio, so the point mapped into dialog coordinates is
    // scaled before sampling; Frame2's (8, 12) is (12, 96) in the dialog, and (24, 192) at ratio
    // 2.
    const QImage shot = d->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QPoint p = w->mapTo(d, at) * scale;
    QCOMPARE(QColor(shot.pixel(p)), QColor(192, 192, 192));
}

void TestOptions::closeRequestDoesWhatCancelDoes()
{
    // The window system's close (a button the window manager draws anyway,
    // or a session ending): nothing is written, the dialog is unloaded.
    QVERIFY(!QFile::exists(m_context->iniFilePath()));
    bool closed = false;
    // The dialog runs modally inside openOptions, so this work is queued to run from within its
    // event loop.
    QTimer::singleShot(0, this, [&] {
        auto *d = qobject_cast<Options *>(QApplication::activeModalWidget());
        QVERIFY(d);
        // A change is made first, so a close that saved would leave a settings file behind.
        child<QComboBox>(d, "cmbSplash")->setCurrentIndex(1);
        closed = d->windowHandle()->close();
        // If the window system refuses the close, Cancel still ends the modal loop, so the test
        // fails on the check below instead of hanging.
        if (!closed)
            d->butCancel_Click();
    });
    m_form->openOptions();
    QVERIFY(closed);
    QVERIFY(!QFile::exists(m_context->iniFilePath()));
    // The dialog may be removed only after further events are handled, so this polls.
    QTRY_VERIFY(!m_form->findChild<Options *>());
}

void TestOptions::browseThenCancelKeepsPathInMemory()
{
    startWith("[Browser]\r\nFile=/old/browser\r\n");
    const QByteArray before = readAll(m_context->iniFilePath());
    Options *d = load();

    // An empty answer stands for a cancelled file dialog; each request takes the next queued
    // answer and is recorded.
    m_dialogs->openAnswers << QString(); // cancelled: nothing changes
    d->Picture6_Click();
    QCOMPARE(child<QLineEdit>(d, "txtBrowserFile")->text(), QStringLiteral("/old/browser"));

    m_dialogs->openAnswers << QStringLiteral("/opt/my browser/run; $(x)");
    // This browse uses a real mouse click on Picture6; the answer holds a space, a semicolon and
    // "$(x)" to show the path is kept exactly as given.
    QTest::mouseClick(child<QWidget>(d, "Picture6"), Qt::LeftButton);
    QCOMPARE(m_dialogs->openRequests.size(), 2);
    QCOMPARE(m_dialogs->openRequests[1].title, QStringLiteral("Please Select A Browser"));
    // Programs here carry no ending: they come first, Windows program files second.
    const QStringList filters = m_dialogs->openRequests[1].filter.split(QStringLiteral(";;"));
    QCOMPARE(filters.value(0), QStringLiteral("Programs (*)"));
    QCOMPARE(filters.value(1), QStringLiteral("EXE (*.exe)"));
    QVERIFY(m_dialogs->openRequests[1].programsFirst);
    QCOMPARE(child<QLineEdit>(d, "txtBrowserFile")->text(),
             QStringLiteral("/opt/my browser/run; $(x)"));

    QTest::mouseClick(child<QWidget>(d, "butCancel"), Qt::LeftButton);
    // Cancel leaves the file byte for byte unchanged yet keeps the browsed path in memory until
    // the next load re-reads the file.
    QCOMPARE(readAll(m_context->iniFilePath()), before);
    QCOMPARE(m_context->BrowserFile, QStringLiteral("/opt/my browser/run; $(x)"));
    QTRY_VERIFY(!m_form->findChild<Options *>());
    // The next load takes the file's value again.
    load();
    QCOMPARE(m_context->BrowserFile, QStringLiteral("/old/browser"));
}

void TestOptions::onlyBrowserChangedLeavesPanels()
{
    startWith("[Characters]\r\nVisibility=0\r\n");
    // A three-column layout is built and synced into the form, so there are panels whose pictures
    // a characters change would alter.
    newLayout(m_form->editor(), QStringLiteral("Cols"), 3);
    m_form->syncFromEditor();
    const auto pictures = [this] {
        QList<int> list;
        for (const FramePanel &p : m_form->editor().state().panels)
            list << p.Picture;
        return list;
    };
    const QList<int> before = pictures();
    // The counter is recorded as well, since changing the characters setting moves it.
    const qint16 next = m_context->NextCharacterIndex;

    Options *d = load();
    child<QLineEdit>(d, "txtBrowserFile")->setText(QStringLiteral("/usr/bin/other"));
    d->butOk_Click();
    QVERIFY(readAll(m_context->iniFilePath()).endsWith("\r\nFile=/usr/bin/other\r\n"));
    QCOMPARE(pictures(), before);
    QCOMPARE(m_context->NextCharacterIndex, next);
}

void TestOptions::invisibleBlanksPanelsAndMovesCounter()
{
    startWith("[Characters]\r\nVisibility=0\r\n");
    newLayout(m_form->editor(), QStringLiteral("Cols"), 3);
    m_form->syncFromEditor();
    m_context->NextCharacterIndex = 3;

    Options *d = load();
    child<QComboBox>(d, "cmbChars")->setCurrentIndex(1);
    d->butOk_Click();
    // s refers to the editor's live state, so after the second Ok below it already shows the new
    // pictures.
    const LayoutState &s = m_form->editor().state();
    QCOMPARE(s.LastFrame, 2);
    // The blank picture on all three; the counter moved once per panel, round to 0.
    for (const FramePanel &p : s.panels)
        QCOMPARE(p.Picture, CharacterChoice::Blank);
    QCOMPARE(m_context->NextCharacterIndex, qint16(1));
    QVERIFY(readAll(m_context->iniFilePath()).contains("[Characters]\r\nVisibility=1\r\n"));

    // Back to visible: characters from the current counter on, one each.
    d = load();
    QCOMPARE(d->PreviousVisibility, qint16(1));
    child<QComboBox>(d, "cmbChars")->setCurrentIndex(0);
    d->butOk_Click();
    QCOMPARE(m_context->NextCharacterIndex, qint16(4));
    QCOMPARE(s.panels[0].Picture, CharacterChoice::ColumnHeads + 1);
    QCOMPARE(s.panels[2].Picture, CharacterChoice::ColumnHeads + 3);
}

void TestOptions::failedWriteKeepsOtherSettings()
{
    // A browser "path" that would break the file's line structure cannot be
    // written; what the file held stays, the other writes still happen.
    startWith("[Debug]\r\nTrap Errors=no\r\n[Browser]\r\nFile=/old/browser\r\n");
    Options *d = load();
    // The newline would break the File line, so that write fails while the splash write still
    // happens.
    child<QLineEdit>(d, "txtBrowserFile")->setText(QStringLiteral("/a\nb"));
    child<QComboBox>(d, "cmbSplash")->setCurrentIndex(1);
    d->butOk_Click();
    const QByteArray after = readAll(m_context->iniFilePath());
    // The file's earlier sections stay in front, unchanged, and the splash section is added after
    // them.
    QVERIFY(after.startsWith("[Debug]\r\nTrap Errors=no\r\n[Browser]\r\nFile=/old/browser\r\n"));
    QVERIFY(after.contains("[SplashScreen]\r\nAnimations=1\r\n"));
}

void TestOptions::loadedWithoutShowingIsShownWithoutReload()
{
    startWith("[Browser]\r\nFile=/first\r\n");
    // Loading without showing leaves the dialog hidden, and a second load returns the same object.
    Options *d = load();
    QVERIFY(d->isHidden());
    QCOMPARE(load(), d);
    // The file changes after the first load: opening the loaded dialog must show "/first", read
    // then, while a fresh load after it closes shows "/second".
    writeAll(m_context->iniFilePath(), "[Browser]\r\nFile=/second\r\n");

    QString shownText;
    QTimer::singleShot(0, d, [&] {
        shownText = child<QLineEdit>(d, "txtBrowserFile")->text();
        QVERIFY(d->isVisible());
        d->butCancel_Click();
    });
    m_form->openOptions();
    QCOMPARE(shownText, QStringLiteral("/first"));
    QTRY_VERIFY(!m_form->findChild<Options *>());
    QCOMPARE(child<QLineEdit>(load(), "txtBrowserFile")->text(), QStringLiteral("/second"));
}

// QTEST_MAIN only defines main(); the test defined below it is declared in the class, so it still
// runs.
QTEST_MAIN(TestOptions)
void TestOptions::okTellsWhoeverOpenedIt()
{
    // The dialog stands alone: what Ok changes outside it goes to the callables
    // it was handed, with no main window in sight.
    startWith("[Characters]\r\nVisibility=0\r\n");
    int dressed = 0;
    QStringList icons;
    // The test counts calls to applyCharactersToAll and records each path passed to
    // showBrowserIcon.
    Options::MainWindowUpdates updates;
    updates.applyCharactersToAll = [&] { ++dressed; };
    updates.showBrowserIcon = [&](const QString &browser) { icons << browser; };
    // Built without Form1; this Ok changes only the browser, so the characters are not reapplied,
    // but the icon callable receives the new path.
    Options d(*m_context, *m_dialogs, updates);
    child<QLineEdit>(&d, "txtBrowserFile")->setText(QStringLiteral("/usr/bin/other"));
    d.butOk_Click();
    QCOMPARE(dressed, 0);
    QCOMPARE(icons, QStringList {QStringLiteral("/usr/bin/other")});

    // Turning the characters invisible calls applyCharactersToAll once, and showBrowserIcon is
    // called again although the path is unchanged.
    Options again(*m_context, *m_dialogs, updates);
    child<QComboBox>(&again, "cmbChars")->setCurrentIndex(1);
    again.butOk_Click();
    QCOMPARE(dressed, 1);
    QCOMPARE(icons.size(), 2);

    // Without callables Ok only writes the settings.
    Options bare(*m_context, *m_dialogs);
    bare.butOk_Click();
    QVERIFY(readAll(m_context->iniFilePath()).contains("[Characters]\r\nVisibility=1\r\n"));
}

#include "tstui_options.moc"
