// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "forms/form1.h"
#include "layout/panelarea.h"
#include "presentation/characterchoice.h"

#include "layoutfixtures.h"
#include "scripteddialogs.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// The undo and redo keys on the main window: what the widgets show afterwards.
class TestForm1Undo : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a new temporary folder, context, scripted dialogs and form, so no history or
    // layout carries over from the test before.
    void init();
    void cleanup();
    void keysPutBackWhatWasShown();
    void picturesTravelAndFollowVisibility();
    void failedOpenIsUndoneToWhatWasShown_data();
    void failedOpenIsUndoneToWhatWasShown();

private:
    QStringList shown() const;
    void key(QWidget *target, Qt::Key k, Qt::KeyboardModifiers mods);

    // Raw pointers owned by the test: created in init() and deleted in cleanup().
    QTemporaryDir *m_dir = nullptr;
    AppContext *m_context = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    Form1 *m_form = nullptr;
};

void TestForm1Undo::init()
{
    m_dir = new QTemporaryDir;
    m_context = new AppContext;
    m_context->startUp(m_dir->path());
    m_context->FirstRun = false;
    m_dialogs = new ScriptedDialogs;
    m_form = new Form1(*m_context, *m_dialogs);
    m_form->Form_Load();
    m_form->show();
}

void TestForm1Undo::cleanup()
{
    // Deleted in the reverse of the order of creation, so the form goes before the dialogs and
    // context it was built from.
    delete m_form;
    delete m_dialogs;
    delete m_context;
    delete m_dir;
}

// Everything of the layout a user sees: panels, property panel, sizes, commands.
QStringList TestForm1Undo::shown() const
{
    // Each widget is looked up by object name and used at once, so every name listed here must
    // exist on the form.
    QStringList out;
    for (const PanelArea::Panel &p : m_form->panels()) {
        const QRect &g = p.geometry;
        // Geometry, look, picture and visibility all go into one line per panel, so an undo that
        // restores the panel count but misses any one of these still makes the comparison fail.
        out << QStringLiteral("panel %1,%2 %3x%4 look %5 picture %6 %7")
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height())
                   .arg(p.appearance)
                   .arg(p.pictureId)
                   .arg(p.visible ? "shown" : "hidden");
    }
    out << m_form->findChild<QGroupBox *>("Frame4")->title();
    for (const char *name : {"txtName", "SRCtext"})
        out << m_form->findChild<QLineEdit *>(name)->text();
    for (const char *name : {"lblWidth", "lblHeight"})
        out << m_form->findChild<QLabel *>(name)->text();
    // Option1 to Option5 come out as "1" or "0", since isChecked() returns a bool that
    // QString::number takes as an int.
    for (int n = 1; n <= 5; ++n)
        out << QString::number(
            m_form->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(n))->isChecked());
    out << QStringLiteral("line-up %1")
               .arg(m_form->findChild<QLabel *>("FrmScreenPicture")->isHidden() ? "hidden"
                                                                                : "shown");
    // "txtName" appears twice: its text above and its enabled state here.
    for (const char *name : {"AddFrame", "ButRemove", "ButCompile", "butSave", "txtName"})
        out << QStringLiteral("%1 %2").arg(name).arg(
            m_form->findChild<QWidget *>(name)->isEnabled());
    return out;
}

// Sends the key to a chosen widget, so the tests can check that undo keys work both from the name
// box and from the form itself.
void TestForm1Undo::key(QWidget *target, Qt::Key k, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(target, k, mods);
}

void TestForm1Undo::keysPutBackWhatWasShown()
{
    newLayout(m_form->editor(), QStringLiteral("Cols"), 2);
    m_form->syncFromEditor();
    const QStringList two = shown();
    m_form->AddFrame_Click();
    const QStringList split = shown();
    QCOMPARE(m_form->panels().size(), 3);
    auto *name = m_form->findChild<QLineEdit *>("txtName");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("nav"));
    const QStringList named = shown();
    QCOMPARE(m_form->editor().state().FrameNames[2], QStringLiteral("nav"));
    // Two steps, the Add and the typing of "nav", so the three keystrokes were merged into a
    // single step.
    QCOMPARE(m_form->history().undoCount(), 2);

    // In the text box, Ctrl+Z takes back the typing as one step.
    key(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), split);
    QCOMPARE(m_form->editor().state().FrameNames[2], QString());
    key(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), two);
    key(m_form, Qt::Key_Z, Qt::ControlModifier); // nothing left: no change
    QCOMPARE(shown(), two);
    // Ctrl+Shift+Z on the form redoes, just as Ctrl+Y does in the text box below.
    key(m_form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown(), split);
    key(name, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shown(), named);
    QCOMPARE(m_form->editor().state().FrameNames[2], QStringLiteral("nav"));
    // Typing after an undo is a new step and drops what could be redone.
    key(name, Qt::Key_Z, Qt::ControlModifier);
    // The undo has already emptied the name, so typing "x" gives "x" and not "navx".
    QTest::keyClicks(name, QStringLiteral("x"));
    QCOMPARE(m_form->history().redoCount(), 0);
    QCOMPARE(m_form->editor().state().FrameNames[2], QStringLiteral("x"));
}

void TestForm1Undo::picturesTravelAndFollowVisibility()
{
    newLayout(m_form->editor(), QStringLiteral("Cols"), 2);
    m_form->syncFromEditor();
    // The Add splits the two columns into three panels; the click then selects frame 1, so the
    // next Add places its frame below frame 1.
    m_form->AddFrame_Click();
    QTest::mouseClick(m_form->panelArea(), Qt::LeftButton, {},
                      m_form->panels()[1].geometry.topLeft() + QPoint(30, 20));
    QCOMPARE(m_form->editor().state().CurrentFrame, 1);
    m_form->AddFrame_Click(); // frame 3, below frame 1
    // Panel 2 lies under panel 3 now, out of the pointer's reach: the click
    // goes to it directly, as the panel itself would pass it on.
    PanelArea *area = m_form->panelArea();
    emit area->pressed(2, 1, 450.0f, 300.0f);
    emit area->released(2, 1, 450.0f, 300.0f);
    const QStringList before = shown();
    QList<int> pictures;
    for (const PanelArea::Panel &p : m_form->panels())
        pictures << p.pictureId;
    // Pictures 10 to 13 in panel order; after the removal, panel 2 must carry 13, so a picture
    // moves with its frame rather than staying at its slot.
    QCOMPARE(pictures, QList<int>({10, 11, 12, 13}));
    m_form->ButRemove_Click(); // frame 2 goes; frame 3 moves down with its picture
    QCOMPARE(m_form->panels().size(), 3);
    QCOMPARE(m_form->panels()[2].pictureId, 13);
    key(m_form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), before);

    // Characters switched off since: what comes back shows the blank.
    m_context->Visibility = QStringLiteral("1");
    // This is not recorded as a step: the undo below takes back the second Add and leaves 3
    // panels, and the restored panels take the current blank picture rather than the pictures they
    // had.
    m_form->applyCharactersToAll();
    key(m_form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_form->panels().size(), 3);
    for (const PanelArea::Panel &p : m_form->panels())
        QCOMPARE(p.pictureId, CharacterChoice::Blank);
}

void TestForm1Undo::failedOpenIsUndoneToWhatWasShown_data()
{
    QTest::addColumn<bool>("edited"); // New and Add before the Open, or the start
    QTest::addColumn<int>("bytes"); // of worked.pcw; 0 opens a plain text file
    QTest::newRow("text file after an Add") << true << 0;
    QTest::newRow("file cut after its second frame, after an Add") << true << 600;
    QTest::newRow("file cut after its second frame, at start") << false << 600;
}

void TestForm1Undo::failedOpenIsUndoneToWhatWasShown()
{
    QFETCH(bool, edited);
    QFETCH(int, bytes);
    QString file = QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/plain.txt");
    // The first bytes of worked.pcw are copied to cut.pcw; the braces close the QFile, which
    // flushes it before the open below reads it.
    if (bytes > 0) {
        QFile worked(QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/worked.pcw"));
        QVERIFY(worked.open(QIODevice::ReadOnly));
        file = m_dir->filePath(QStringLiteral("cut.pcw"));
        QFile cut(file);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(worked.read(bytes));
    }
    m_form->Form_Activate(); // the line-up
    if (edited) {
        newLayout(m_form->editor(), QStringLiteral("Rows"), 2);
        m_form->syncFromEditor();
        m_form->AddFrame_Click();
    }
    const QStringList before = shown();
    // After the undo, the count must be back to this number, so the failed open added exactly one
    // step.
    const int steps = m_form->history().undoCount();

    // The scripted dialog answers the open prompt with this file and records the error message
    // shown.
    m_dialogs->openAnswers << file;
    m_form->ButOpen_Click();
    QCOMPARE(m_dialogs->messages, QStringList {QStringLiteral("Unable To Load File.")});
    const QStringList failed = shown();
    // A failed load leaves one hidden panel and Add disabled; this is the state that redo must
    // bring back.
    QCOMPARE(m_form->panels().size(), 1);
    QVERIFY(!m_form->panels().first().visible);
    QVERIFY(!m_form->findChild<QWidget *>("AddFrame")->isEnabled());

    key(m_form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), before);
    QCOMPARE(m_form->history().undoCount(), steps);
    key(m_form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown(), failed);
}

QTEST_MAIN(TestForm1Undo)
#include "tstui_form1undo.moc"
