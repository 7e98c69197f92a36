// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/framesetwriter.h"
#include "layout/borderdrag.h"
#include "layout/layouteditor.h"
#include "layout/layouthistory.h"
#include "layoutfile/layoutfilecommands.h"

#include "layoutfixtures.h"
#include "randomlayouts.h"
#include "scripteddialogs.h"
#include "tilingcheck.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

// Undo and redo of layout edits, driven the way the main window drives them:
// each command through the history, typing field by field, drags from press
// to release.
class TestLayoutHistory : public QObject
{
    Q_OBJECT

private slots:
    void undoAllAndRedoAll_data();
    void undoAllAndRedoAll();
    void newEditDropsRedo();
    void noStep_data();
    void noStep();
    void typingIsOneStepPerField();
    void keepsCapacitySteps();
    void randomRunKeepsTiling_data();
    void randomRunKeepsTiling();
};

namespace {

// An editor whose pictures are numbered in creation order, so a picture that
// stays behind when its panel moves shows in the comparison.
struct Fixture
{
    // Members are built in declaration order, so dialogs must come before editor, and editor
    // before history and drag, because each takes the one declared above it.
    ScriptedDialogs dialogs;
    LayoutEditor editor {&dialogs};
    LayoutHistory history {editor};
    BorderDrag drag {editor};
    // Starts at 100 and grows by one on every call of the hook below, so no two displayed pictures
    // share a number.
    int nextPicture = 100;

    Fixture()
    {
        // Whenever the editor calls this hook, the panel at index LastFrame gets the next number
        // from nextPicture.
        editor.displayPictureHook = [this] {
            LayoutState &s = editor.state();
            s.panel(s.LastFrame).Picture = nextPicture++;
        };
    }

    LayoutState &state() { return editor.state(); }

    void newLayout(const QString &orientation, int count)
    {
        // The leading :: calls the free newLayout function from the fixtures rather than this
        // member. The whole of it is recorded as one history step.
        history.step([&] { ::newLayout(editor, orientation, count); });
    }
    // A press and release in the middle of a frame, as the window forwards them.
    void select(int k)
    {
        // endTyping comes first, so any field still being typed closes as its own step before the
        // press. The press goes to the editor outside any span; only the release runs inside
        // beginSpan and endSpan.
        history.endTyping();
        const FramePanel &p = state().panel(k);
        editor.mouseDown(k, p.Width / 2, p.Height / 2);
        history.beginSpan();
        drag.mouseUp();
        history.endSpan();
    }
    void add()
    {
        history.step([&] { editor.addFrameClick(); });
    }
    void remove()
    {
        history.step([&] { editor.removeFrameClick(); });
    }
    void option(int n)
    {
        history.step([&] { editor.clickOption(n); });
    }
    // Typed one character at a time, then the focus leaves the field.
    void type(LayoutHistory::Field field, const QString &text)
    {
        // Each call sets a prefix one character longer. For "name1" the Name field gets "n", "na",
        // "nam", "name" and then "name1": five typing calls on one field, closed by the endTyping
        // below.
        for (qsizetype i = 1; i <= text.size(); ++i) {
            history.typing(field, [&] {
                if (field == LayoutHistory::Field::Name)
                    editor.setNameText(text.left(i));
                else
                    editor.setSourceText(text.left(i));
            });
        }
        history.endTyping();
    }
    // A whole border drag: press in the zone of the right (or bottom) border of
    // frame k, several moves, release.
    void dragBorder(int k, bool right, float by)
    {
        // The press point sits 50 units inside the right edge at mid height, or 50 units above the
        // bottom edge at mid width. For a panel 400 wide, a right drag presses at x = 350.
        const FramePanel p = state().panel(k);
        const float x = right ? p.Width - 50 : p.Width / 2;
        const float y = right ? p.Height / 2 : p.Height - 50;
        history.endTyping();
        editor.mouseDown(k, x, y);
        history.beginSpan();
        // The first move inside the border zone starts the drag.
        drag.mouseMove(k, BorderDrag::LeftButton, right ? x + 5 : x, right ? y : y + 5);
        // The four moves reach a quarter, a half, three quarters and all of `by` from the press
        // point. For by = 300 on a right border, x goes to x+75, x+150, x+225 and x+300 while y
        // stays put.
        for (int step = 1; step <= 4; ++step)
            drag.mouseMove(k, BorderDrag::LeftButton, right ? x + by * step / 4 : x,
                           right ? y : y + by * step / 4);
        drag.mouseUp();
        history.endSpan();
    }
    // As the window runs it: whatever the file does to the layout is one step.
    bool openFile(const QString &path)
    {
        // Stays false unless openFile returns Opened, so a refused or failed open reports false
        // even though it still ran inside a step.
        bool opened = false;
        history.step([&] {
            opened = LayoutFileCommands::openFile(editor, dialogs, path)
                == LayoutFileCommands::OpenResult::Opened;
        });
        return opened;
    }
};

// The first field in which two snapshots differ, or "" when they are alike.
QString difference(const LayoutSnapshot &a, const LayoutSnapshot &b)
{
    const LayoutState &s = a.state;
    const LayoutState &t = b.state;
    // Each pair holds a field name and whether the two snapshots agree on it. The loop below
    // returns the first name whose flag is false, so if only FrameNames and txtName differ, the
    // result is "FrameNames".
    const auto fields = {
        std::pair {"Orientation", s.Orientation == t.Orientation},
        std::pair {"ColumnCount", s.ColumnCount == t.ColumnCount},
        std::pair {"RowCount", s.RowCount == t.RowCount},
        std::pair {"LastFrame", s.LastFrame == t.LastFrame},
        std::pair {"CurrentFrame", s.CurrentFrame == t.CurrentFrame},
        std::pair {"FrameAttributes", s.FrameAttributes == t.FrameAttributes},
        std::pair {"FrameOptions", s.FrameOptions == t.FrameOptions},
        std::pair {"FrameNames", s.FrameNames == t.FrameNames},
        std::pair {"FrameSources", s.FrameSources == t.FrameSources},
        std::pair {"PanelReady", s.PanelReady == t.PanelReady},
        std::pair {"panels", s.panels == t.panels},
        std::pair {"Option",
                   std::equal(std::begin(a.controls.Option), std::end(a.controls.Option),
                              std::begin(b.controls.Option))},
        std::pair {"txtName", a.controls.txtName == b.controls.txtName},
        std::pair {"SRCtext", a.controls.SRCtext == b.controls.SRCtext},
        std::pair {"Frame4Caption", a.controls.Frame4Caption == b.controls.Frame4Caption},
        std::pair {"lblWidth", a.controls.lblWidth == b.controls.lblWidth},
        std::pair {"lblHeight", a.controls.lblHeight == b.controls.lblHeight},
        std::pair {"FrmScreenPicture", a.controls.FrmScreenPicture == b.controls.FrmScreenPicture},
        std::pair {"enabled", a.controls.enabled == b.controls.enabled},
    };
    for (const auto &[name, same] : fields) {
        if (!same)
            return QLatin1String(name);
    }
    // Every field is listed above: equal fields mean equal snapshots.
    return a == b ? QString() : QStringLiteral("(a field missing from this list)");
}

QString compiled(const LayoutState &s)
{
    // Builds the frameset text in its Compile variant, so verifySame compares the generated output
    // as well as the fields.
    return FramesetWriter::build(s, FramesetWriter::Variant::Compile);
}

// Both the fields and the compiled text of the editor now equal `expected`.
void verifySame(const LayoutHistory &history, const LayoutSnapshot &expected, const QString &where)
{
    // take() is used throughout as the snapshot of the editor as it stands now.
    const LayoutSnapshot now = history.take();
    const QString field = difference(now, expected);
    QVERIFY2(field.isEmpty(), qPrintable(where + QStringLiteral(": differs in ") + field));
    QCOMPARE(compiled(now.state), compiled(expected.state));
}

QString dataFile(const char *name)
{
    // PANELCREW_TEST_DATA is a string literal macro, so it joins with the literal after it at
    // compile time.
    return QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/") + QLatin1String(name);
}

} // namespace

void TestLayoutHistory::undoAllAndRedoAll_data()
{
    // One step per letter: N/n new columns/rows of the digit that follows,
    // s<k> select (no step), a add, r remove, t name, u source, o<n> option,
    // d<k> drag a right border, b<k> drag a bottom border, f open worked.pcw,
    // x open a file that fails.
    QTest::addColumn<QString>("script");
    // Two steps: a new layout of three columns, then a new layout of two rows over it.
    QTest::newRow("new replaces new") << "N3n2";
    QTest::newRow("adds and removes with pictures moving down") << "N2a s0 a a s2 r s3 r";
    QTest::newRow("records of several frames") << "N3 s1 t u o3 o5 s0 t o2";
    QTest::newRow("drags in columns") << "N3 d0 a b0 s1 d1";
    QTest::newRow("drags in rows") << "n3 a d2 s1 b1 s0 b0";
    QTest::newRow("open then edit") << "N2 t f s0 t a d0";
    QTest::newRow("new after open") << "f s1 u n4 a r";
    QTest::newRow("failed open after edits") << "N2 a t x N3 a x";
}

void TestLayoutHistory::undoAllAndRedoAll()
{
    QFETCH(QString, script);
    Fixture f;
    // Spaces only make the scripts readable; they are stripped before parsing.
    const QString text = script.remove(u' ');
    QList<LayoutSnapshot> before; // the layout just before each step
    int names = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar op = text.at(i);
        // A digit right after the letter is consumed as that letter's argument, and -1 stands in
        // when there is none. "s0" gives op 's' with arg 0; "a" gives arg -1. Only one digit is
        // read, so arguments run from 0 to 9.
        const int arg
            = i + 1 < text.size() && text.at(i + 1).isDigit() ? text.at(++i).digitValue() : -1;
        // Selecting is not a step, so nothing is added to before.
        if (op == u's') {
            f.select(arg);
            continue;
        }
        // A drag's press selects its frame; only what follows is the step.
        if (op == u'd' || op == u'b')
            f.select(arg);
        // before[k] is the layout just ahead of step k, so its size always equals the number of
        // steps run so far.
        before.append(f.history.take());
        switch (op.unicode()) {
        case u'N':
            f.newLayout(QStringLiteral("Cols"), arg);
            break;
        case u'n':
            f.newLayout(QStringLiteral("Rows"), arg);
            break;
        case u'a':
            QVERIFY(f.editor.controls().isEnabled(QStringLiteral("AddFrame")));
            f.add();
            break;
        case u'r':
            QVERIFY(f.editor.controls().isEnabled(QStringLiteral("ButRemove")));
            f.remove();
            break;
        case u't':
            f.type(LayoutHistory::Field::Name, QStringLiteral("name%1").arg(++names));
            break;
        case u'u':
            f.type(LayoutHistory::Field::Source, QStringLiteral("page.htm"));
            break;
        case u'o':
            f.option(arg);
            break;
        case u'd':
            f.dragBorder(arg, true, 300);
            break;
        case u'b':
            f.dragBorder(arg, false, -200);
            break;
        case u'f':
            QVERIFY(f.openFile(dataFile("worked.pcw")));
            break;
        case u'x':
            QVERIFY(!f.openFile(dataFile("plain.txt")));
            break;
        default:
            QFAIL("unknown step");
        }
        // This check holds for every letter, including x. So even the failed open of plain.txt has
        // to leave exactly one undo step.
        QCOMPARE(f.history.undoCount(), before.size());
        // recordFault returns an empty string when the layout's records agree with each other.
        // Otherwise its text becomes the failure message.
        QVERIFY2(recordFault(f.state()).isEmpty(), qPrintable(recordFault(f.state())));
    }
    // The layout after the last step, which the final redo must bring back.
    const LayoutSnapshot end = f.history.take();
    const int steps = int(before.size());

    // Undoing step k must restore the layout recorded just before it, so the loop walks before
    // from the last step back to the first.
    for (int k = steps - 1; k >= 0; --k) {
        QVERIFY(f.history.undo());
        verifySame(f.history, before[k], QStringLiteral("undo to before step %1").arg(k));
    }
    QVERIFY(!f.history.undo());
    QCOMPARE(f.history.redoCount(), steps);
    // Redo k re-applies step k-1, which leaves the layout that was in place before step k. With
    // three steps: redo 1 gives before[1], redo 2 gives before[2], and redo 3 gives end.
    for (int k = 1; k <= steps; ++k) {
        QVERIFY(f.history.redo());
        verifySame(f.history, k < steps ? before[k] : end, QStringLiteral("redo %1").arg(k));
    }
    QVERIFY(!f.history.redo());
}

void TestLayoutHistory::newEditDropsRedo()
{
    Fixture f;
    f.newLayout(QStringLiteral("Cols"), 2);
    f.add();
    f.add();
    QVERIFY(f.history.undo());
    QVERIFY(f.history.undo());
    QCOMPARE(f.history.redoCount(), 2);
    const LayoutSnapshot beforeEdit = f.history.take();
    // A new edit after two undos must discard both redo steps.
    f.option(2);
    QCOMPARE(f.history.redoCount(), 0);
    QVERIFY(!f.history.redo());
    // LastFrame 1 means frames 0 and 1 only, so both undone adds stay undone.
    QCOMPARE(f.state().LastFrame, 1);
    QVERIFY(f.history.undo());
    verifySame(f.history, beforeEdit, QStringLiteral("undo of the new edit"));
}

void TestLayoutHistory::noStep_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("open of a missing file") << "missing open";
    QTest::newRow("cancelled new") << "cancelled new";
    QTest::newRow("selecting a frame") << "select";
    QTest::newRow("press and release without a move") << "press";
    QTest::newRow("add refused for lack of room") << "refused add";
    QTest::newRow("option already on") << "same option";
    QTest::newRow("letter typed and deleted") << "typed and deleted";
    QTest::newRow("name refused by the name rule") << "bad name";
}

void TestLayoutHistory::noStep()
{
    QFETCH(QString, event);
    // Four steps are taken here (new, add, add, option), because select is not a step. After one
    // undo the counts are 3 and 1, and every event below must leave them that way.
    Fixture f;
    f.newLayout(QStringLiteral("Cols"), 2);
    f.select(1);
    f.add();
    f.add();
    f.option(3);
    QVERIFY(f.history.undo());
    const LayoutSnapshot undone = f.history.take();
    QCOMPARE(f.history.undoCount(), 3);
    QCOMPARE(f.history.redoCount(), 1);

    if (event == QLatin1String("missing open")) {
        QVERIFY(!f.openFile(dataFile("no such file.pcw")));
        QCOMPARE(f.dialogs.messages, QStringList {LayoutFileCommands::fileNotFoundMessage()});
    } else if (event == QLatin1String("cancelled new")) {
        // The dialog's Cancel sets the flag and nothing else.
        f.history.step([&] {
            // createLayout runs with the cancel flag already set, inside a step. The snapshot must
            // come out unchanged.
            f.state().DialogCancelled = true;
            f.editor.createLayout();
        });
        verifySame(f.history, undone, event);
    } else if (event == QLatin1String("select")) {
        f.select(0);
    } else if (event == QLatin1String("press")) {
        // With by = 0, the first move goes 5 units in and the next four return to the press point.
        // The drag ends where it began and must record nothing.
        f.dragBorder(1, true, 0);
    } else if (event == QLatin1String("refused add")) {
        // Adds until the first message appears, at most six times. That message must be the
        // no-room message alone.
        for (int i = 0; i < 6 && f.dialogs.messages.isEmpty(); ++i)
            f.add();
        QCOMPARE(f.dialogs.messages, QStringList {LayoutEditor::notEnoughRoomMessage()});
        // The adds before the refusal were steps; the refusal itself was not.
        const int steps = f.history.undoCount();
        const LayoutSnapshot refused = f.history.take();
        f.add();
        QCOMPARE(f.history.undoCount(), steps);
        verifySame(f.history, refused, event);
        // The adds before the refusal changed both counts, so the shared checks at the end do not
        // apply here.
        return;
    } else if (event == QLatin1String("same option")) {
        // Both options are expected to be on already in this layout, so neither click changes
        // anything.
        f.option(1);
        f.option(4);
        verifySame(f.history, undone, event);
    } else if (event == QLatin1String("typed and deleted")) {
        // The field ends with the text it had before typing started, so no step is kept even
        // though the state changed in between.
        f.history.typing(LayoutHistory::Field::Name, [&] { f.editor.setNameText("x"); });
        f.history.typing(LayoutHistory::Field::Name, [&] { f.editor.setNameText(QString()); });
        f.history.endTyping();
        verifySame(f.history, undone, event);
    } else if (event == QLatin1String("bad name")) {
        // "_" breaks the name rule; the editor shows its message and the layout must stay as it
        // was.
        f.type(LayoutHistory::Field::Name, QStringLiteral("_"));
        QCOMPARE(f.dialogs.messages, QStringList {LayoutEditor::nameRuleMessage()});
        verifySame(f.history, undone, event);
    }
    QCOMPARE(f.history.undoCount(), 3);
    QCOMPARE(f.history.redoCount(), 1);
}

void TestLayoutHistory::typingIsOneStepPerField()
{
    using Field = LayoutHistory::Field;
    Fixture f;
    f.newLayout(QStringLiteral("Cols"), 2);
    const LayoutSnapshot start = f.history.take();
    // Typed without leaving the field: one step, however many characters.
    for (const char *text : {"m", "ma", "mai", "main"})
        f.history.typing(Field::Name, [&] { f.editor.setNameText(QLatin1String(text)); });
    // Four keystrokes in Name without leaving the field add one step on top of the new layout: two
    // in all.
    QCOMPARE(f.history.undoCount(), 2);
    const LayoutSnapshot named = f.history.take();
    // Another field is another step; so is the same field after the focus left it.
    f.history.typing(Field::Source, [&] { f.editor.setSourceText("a.htm"); });
    const LayoutSnapshot sourced = f.history.take();
    f.history.endTyping();
    // After endTyping, the same field starts a fresh step, which brings the count to 4.
    f.history.typing(Field::Source, [&] { f.editor.setSourceText("a.html"); });
    QCOMPARE(f.history.undoCount(), 4);
    // Selecting another frame ends the typing too.
    f.select(0);
    f.history.typing(Field::Source, [&] { f.editor.setSourceText("b.htm"); });
    QCOMPARE(f.history.undoCount(), 5);
    // The assertion shows the earlier Source typing went to frame 1, while "b.htm" went to frame 0
    // after the select.
    QCOMPARE(f.state().FrameSources, QStringList({"b.htm", "a.html"}));

    // The two undos take back "b.htm" and "a.html", leaving the layout as it was when sourced was
    // taken.
    QVERIFY(f.history.undo());
    QVERIFY(f.history.undo());
    verifySame(f.history, sourced, QStringLiteral("undo of the second source"));
    QVERIFY(f.history.undo());
    verifySame(f.history, named, QStringLiteral("undo of the first source"));
    QVERIFY(f.history.undo());
    verifySame(f.history, start, QStringLiteral("undo of the name"));
    // Undo while typing takes back what was typed so far.
    f.history.typing(Field::Name, [&] { f.editor.setNameText("x"); });
    QVERIFY(f.history.undo());
    verifySame(f.history, start, QStringLiteral("undo in the middle of typing"));
}

void TestLayoutHistory::keepsCapacitySteps()
{
    Fixture f;
    f.newLayout(QStringLiteral("Cols"), 1);
    const int extra = 5;
    LayoutSnapshot oldestKept;
    // The loop makes Capacity + 5 option steps after the new layout, which is Capacity + 6 steps
    // in all. The options alternate 2, 1, 2, and so on, so each click is a change. Only the last
    // Capacity steps are kept; the oldest of these is the click with i == extra, and oldestKept is
    // the layout just before it.
    for (int i = 0; i < LayoutHistory::Capacity + extra; ++i) {
        if (i == extra)
            oldestKept = f.history.take();
        f.option(i % 2 ? 1 : 2);
    }
    QCOMPARE(f.history.undoCount(), LayoutHistory::Capacity);
    // Undo until nothing is left. The history must stop at oldestKept, not at the new layout.
    while (f.history.undo()) { }
    verifySame(f.history, oldestKept, QStringLiteral("oldest step kept"));
    QCOMPARE(f.history.redoCount(), LayoutHistory::Capacity);
}

void TestLayoutHistory::randomRunKeepsTiling_data()
{
    // Fixed seeds make every run repeatable, so a failing event number can be replayed.
    seedRows({1u, 2u, 3u, 4u, 5u, 77u, 2026u, 31337u});
}

void TestLayoutHistory::randomRunKeepsTiling()
{
    QFETCH(quint32, seed);
    QRandomGenerator rng(seed);
    // A uniform value from 0 up to n-1.
    const auto below = [&](int n) { return int(rng.bounded(n)); };
    Fixture f;
    f.newLayout(QStringLiteral("Cols"), 3);
    int undos = 0;
    int redos = 0;
    for (int event = 0; event < 1500; ++event) {
        // Out of 100: 5 new, 15 select and add, 10 select and remove, 20 drag, 8 type, 4 option,
        // 23 undo and 15 redo.
        const int kind = below(100);
        // Drawn before the branch from the current LastFrame, so k is always a valid frame index
        // when a branch uses it.
        const int k = below(f.state().LastFrame + 1);
        QString what;
        if (kind < 5) {
            what = QStringLiteral("new");
            f.newLayout(below(2) ? QStringLiteral("Cols") : QStringLiteral("Rows"), 1 + below(5));
        } else if (kind < 20) {
            what = QStringLiteral("select and add %1").arg(k);
            f.select(k);
            if (f.editor.controls().isEnabled(QStringLiteral("AddFrame")))
                f.add();
        } else if (kind < 30) {
            what = QStringLiteral("select and remove %1").arg(k);
            f.select(k);
            if (f.editor.controls().isEnabled(QStringLiteral("ButRemove")))
                f.remove();
        } else if (kind < 50) {
            what = QStringLiteral("drag %1").arg(k);
            // below(2) picks a right border (1) or a bottom border (0). The amount runs from -600
            // to 599.
            f.dragBorder(k, below(2), float(below(1200)) - 600);
        } else if (kind < 58) {
            what = QStringLiteral("type");
            f.type(below(2) ? LayoutHistory::Field::Name : LayoutHistory::Field::Source,
                   QStringLiteral("n%1").arg(event));
        } else if (kind < 62) {
            what = QStringLiteral("option");
            f.option(1 + below(5));
        } else if (kind < 85) {
            what = QStringLiteral("undo");
            // undo() returns a bool, so only undos that did something are counted.
            undos += f.history.undo();
        } else {
            what = QStringLiteral("redo");
            redos += f.history.redo();
        }
        const LayoutState &s = f.state();
        QString fault = recordFault(s);
        // The tiling check runs only when an orientation is set and the records show no fault.
        if (fault.isEmpty() && !s.Orientation.isEmpty())
            fault = tilingFault(s);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("event %1 (%2): %3").arg(event).arg(what, fault)));
        QVERIFY(f.history.undoCount() <= LayoutHistory::Capacity);
    }
    // The run must really go back and forth, or the checks above prove little.
    QVERIFY2(undos > 100 && redos > 50,
             qPrintable(QStringLiteral("%1 undos, %2 redos").arg(undos).arg(redos)));
}

QTEST_GUILESS_MAIN(TestLayoutHistory)
#include "tst_layouthistory.moc"
