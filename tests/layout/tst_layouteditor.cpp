// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/layouteditor.h"

#include "layoutfixtures.h"
#include "scripteddialogs.h"
#include "tilingcheck.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Prints the four numbers as "left,top,width,height" in the shortest decimal form, so the
// expectations below can hold fractional twips such as "4736.25". Comparing whole strings checks
// all four values at once and shows them all when a check fails.
QString geometry(const FramePanel &p)
{
    return QStringLiteral("%1,%2,%3,%4").arg(p.Left).arg(p.Top).arg(p.Width).arg(p.Height);
}

// The tiling invariants: records and panels in step, panels inside the drawing
// area, no overlap, and together they cover it.
QString invariantProblem(const LayoutState &s)
{
    // Record consistency is checked first. The geometry loop below indexes panels up to LastFrame,
    // so it should only run once the records agree.
    if (const QString fault = recordFault(s); !fault.isEmpty())
        return fault;
    const int n = s.LastFrame + 1;
    // Kept in double so that summing many float products does not pile up rounding error against
    // the 1.0 tolerance at the end.
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const FramePanel &a = s.panels[i];
        if (!a.Visible)
            return QStringLiteral("frame %1 hidden").arg(i);
        // The 0.01 slack lets a frame whose edge lands on the far edge after fractional splits
        // (for example 4736.25 + 1578.75) still count as inside.
        if (a.Left < 0 || a.Top < 0 || a.Left + a.Width > FrmScreen::Width + 0.01f
            || a.Top + a.Height > FrmScreen::Height + 0.01f || a.Width <= 0 || a.Height <= 0)
            return QStringLiteral("frame %1 outside: %2").arg(i).arg(geometry(a));
        area += double(a.Width) * a.Height;
        for (int j = i + 1; j < n; ++j) {
            const FramePanel &b = s.panels[j];
            // These are the lengths of the intersection along each axis. Frames that only share an
            // edge get 0, and frames apart get a negative value, so only a true overlap passes the
            // test below.
            const float w = std::min(a.Left + a.Width, b.Left + b.Width) - std::max(a.Left, b.Left);
            const float h = std::min(a.Top + a.Height, b.Top + b.Height) - std::max(a.Top, b.Top);
            if (w > 0.01f && h > 0.01f)
                return QStringLiteral("frames %1 and %2 overlap").arg(i).arg(j);
        }
    }
    // With every frame inside the area and no two overlapping, equal total area is enough to show
    // the frames leave no gap. The 1.0 absorbs float rounding.
    if (std::abs(area - double(FrmScreen::Width) * FrmScreen::Height) > 1.0)
        return QStringLiteral("frames do not cover the drawing area");
    return QString();
}

} // namespace

// These tests drive the editor through the same commands a user would. Where a refusal message
// matters, ScriptedDialogs records the messages instead of showing them.
class TestLayoutEditor : public QObject
{
    Q_OBJECT

private slots:
    void threeColumns();
    void newLayoutShapes_data();
    void newLayoutShapes();
    void cancelChangesNothing();
    void rowsAfterColumnsKeepsColumnCount();
    void splitLimits_data();
    void splitLimits();
    void removeAddedFrameGivesHeightBack();
    void removeRenumbers();
    void enablingRule_data();
    void enablingRule();
    void optionCodeRoundTrip();
    void randomEditingKeepsTiling();
};

void TestLayoutEditor::threeColumns()
{
    ScriptedDialogs dialogs;
    LayoutEditor editor(&dialogs);
    newLayout(editor, QStringLiteral("Cols"), 3);
    const LayoutState &s = editor.state();
    QCOMPARE(s.LastFrame, 2);
    QCOMPARE(s.CurrentFrame, 2);
    // 6315 / 3 = 2105, so each column starts at the sum of the widths before it. The whole 2775
    // height goes to every column.
    QCOMPARE(geometry(s.panels[0]), QStringLiteral("0,0,2105,2775"));
    QCOMPARE(geometry(s.panels[1]), QStringLiteral("2105,0,2105,2775"));
    QCOMPARE(geometry(s.panels[2]), QStringLiteral("4210,0,2105,2775"));
    // The labels give the selected frame's share of the area in whole percent: 2105 / 6315 is
    // 33.3, shown as "33".
    QCOMPARE(editor.controls().lblWidth, QStringLiteral("33"));
    QCOMPARE(editor.controls().lblHeight, QStringLiteral("100"));
    QCOMPARE(editor.controls().Frame4Caption, QStringLiteral("Frame 3"));
    // Only the selected frame, the last one created, carries Appearance 6. The others carry 1.
    QCOMPARE(s.panels[2].Appearance, 6);
    QCOMPARE(s.panels[0].Appearance, 1);
    for (int k = 0; k < 3; ++k) {
        // Every new frame starts with option code "14", and its attribute text is derived from
        // that code.
        QCOMPARE(s.FrameOptions[k], QStringLiteral("14"));
        QCOMPARE(s.FrameAttributes[k], QStringLiteral("SCROLLING=AUTO"));
        QVERIFY(s.FrameNames[k].isEmpty());
        QVERIFY(s.FrameSources[k].isEmpty());
    }
    QVERIFY(editor.controls().isEnabled(QStringLiteral("AddFrame")));
    QVERIFY(!editor.controls().isEnabled(QStringLiteral("ButRemove")));
    QVERIFY(editor.controls().isEnabled(QStringLiteral("ButCompile")));
    QVERIFY(!editor.controls().FrmScreenPicture);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestLayoutEditor::newLayoutShapes_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("lastGeometry");
    QTest::addColumn<QString>("percent");
    QTest::newRow("one column fills the area") << "Cols" << 1 << "0,0,6315,2775"
                                               << "100/100";
    // 6315 / 4 = 1578.75, so the fourth column starts at 3 × 1578.75 = 4736.25.
    QTest::newRow("four columns") << "Cols" << 4 << "4736.25,0,1578.75,2775"
                                  << "25/100";
    QTest::newRow("one row") << "Rows" << 1 << "0,0,6315,2775"
                             << "100/100";
    // 2775 / 5 = 555, so the last row starts at 4 × 555 = 2220.
    QTest::newRow("five rows") << "Rows" << 5 << "0,2220,6315,555"
                               << "100/20";
}

void TestLayoutEditor::newLayoutShapes()
{
    QFETCH(QString, orientation);
    QFETCH(int, count);
    LayoutEditor editor;
    newLayout(editor, orientation, count);
    QCOMPARE(editor.state().LastFrame, count - 1);
    QFETCH(QString, lastGeometry);
    QFETCH(QString, percent);
    QCOMPARE(geometry(editor.state().panels.last()), lastGeometry);
    QCOMPARE(editor.controls().lblWidth + u'/' + editor.controls().lblHeight, percent);
    QVERIFY(invariantProblem(editor.state()).isEmpty());
}

void TestLayoutEditor::cancelChangesNothing()
{
    LayoutEditor editor;
    newLayout(editor, QStringLiteral("Cols"), 2);
    editor.mouseDown(0, 50, 50);
    editor.setNameText(QStringLiteral("nav"));
    const LayoutState before = editor.state();
    const PanelControls controlsBefore = editor.controls();

    // With the dialog marked as cancelled, createLayout must leave the frames, names and control
    // states as they were.
    editor.state().DialogCancelled = true;
    editor.createLayout();

    QCOMPARE(editor.state().LastFrame, before.LastFrame);
    QCOMPARE(editor.state().CurrentFrame, 0);
    QCOMPARE(editor.state().FrameNames, before.FrameNames);
    QCOMPARE(geometry(editor.state().panels[1]), geometry(before.panels[1]));
    QCOMPARE(editor.controls().txtName, controlsBefore.txtName);
    QCOMPARE(editor.controls().enabled, controlsBefore.enabled);
}

void TestLayoutEditor::rowsAfterColumnsKeepsColumnCount()
{
    LayoutEditor editor;
    newLayout(editor, QStringLiteral("Cols"), 3);
    newLayout(editor, QStringLiteral("Rows"), 4);
    QCOMPARE(editor.state().ColumnCount, qint16(3));
    QCOMPARE(editor.state().RowCount, qint16(4));
    QCOMPARE(editor.state().LastFrame, 3);
    // Four rows of 2775 / 4 = 693.75 each put the last row's top at 3 × 693.75 = 2081.25.
    QCOMPARE(geometry(editor.state().panels[3]), QStringLiteral("0,2081.25,6315,693.75"));
}

void TestLayoutEditor::splitLimits_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<float>("size"); // height (columns) or width (rows) of the frame to split
    QTest::addColumn<bool>("refused");
    // The pairs bracket the split threshold: a 500 high column frame is refused but 501 is
    // accepted. For rows the pair is 1000 and 1001 wide.
    QTest::newRow("column frame 500 high") << "Cols" << 500.0f << true;
    QTest::newRow("column frame 501 high") << "Cols" << 501.0f << false;
    QTest::newRow("row frame 1000 wide") << "Rows" << 1000.0f << true;
    QTest::newRow("row frame 1001 wide") << "Rows" << 1001.0f << false;
}

void TestLayoutEditor::splitLimits()
{
    QFETCH(QString, orientation);
    QFETCH(float, size);
    QFETCH(bool, refused);
    ScriptedDialogs dialogs;
    LayoutEditor editor(&dialogs);
    newLayout(editor, orientation, 1);
    // Make frame 0 a far-edge frame of the given size, next to a second frame.
    editor.addFrameClick();
    LayoutState &s = editor.state();
    if (orientation == QLatin1String("Cols")) {
        // The heights are written straight into the panels. This makes frame 1 the bottom frame of
        // exactly `size`, with frame 0 taking the rest, so the two still tile the area.
        s.panels[0].Height = FrmScreen::Height - size;
        s.panels[1].Top = FrmScreen::Height - size;
        s.panels[1].Height = size;
    } else {
        s.panels[0].Width = FrmScreen::Width - size;
        s.panels[1].Left = FrmScreen::Width - size;
        s.panels[1].Width = size;
    }
    // Selecting frame 1, which reaches the far edge, is what enables AddFrame. That is checked
    // before the split is tried.
    editor.mouseDown(1, 10, 10);
    QVERIFY(editor.controls().isEnabled(QStringLiteral("AddFrame")));
    editor.addFrameClick();
    if (refused) {
        QCOMPARE(dialogs.messages,
                 QStringList {QStringLiteral(
                     "There is currently not enough room to add another frame. You may wish to "
                     "re-size the existing frames to make more space.")});
        QCOMPARE(s.LastFrame, 1);
        QCOMPARE(s.CurrentFrame, 1);
    } else {
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(s.LastFrame, 2);
        QCOMPARE(s.CurrentFrame, 2);
        const FramePanel &fresh = s.panels[2];
        // An accepted split halves the frame. For example, 501 gives a new frame 250.5 high, which
        // a float holds exactly.
        QCOMPARE(orientation == QLatin1String("Cols") ? fresh.Height : fresh.Width, size / 2);
    }
    QVERIFY2(invariantProblem(s).isEmpty(), qPrintable(invariantProblem(s)));
}

void TestLayoutEditor::removeAddedFrameGivesHeightBack()
{
    LayoutEditor editor;
    newLayout(editor, QStringLiteral("Cols"), 3);
    editor.mouseDown(1, 10, 10);
    editor.addFrameClick();
    LayoutState &s = editor.state();
    QCOMPARE(s.LastFrame, 3);
    // Splitting frame 1 halves its 2775 height into two 1387.5 frames. The new frame is numbered 3
    // and placed below the old one.
    QCOMPARE(geometry(s.panels[1]), QStringLiteral("2105,0,2105,1387.5"));
    QCOMPARE(geometry(s.panels[3]), QStringLiteral("2105,1387.5,2105,1387.5"));
    QCOMPARE(editor.controls().Frame4Caption, QStringLiteral("Frame 4"));
    QVERIFY(editor.controls().isEnabled(QStringLiteral("ButRemove")));

    QCOMPARE(editor.controls().lblHeight, QStringLiteral("50"));
    // Removing the selected frame 3 hands its 1387.5 back to frame 1 above it, restoring the full
    // 2775.
    editor.removeFrameClick();
    QCOMPARE(s.LastFrame, 2);
    QCOMPARE(geometry(s.panels[1]), QStringLiteral("2105,0,2105,2775"));
    // Frame 3 is now selected: the labels show its size, not the removed frame's.
    QCOMPARE(editor.controls().lblHeight, QStringLiteral("100"));
    QVERIFY(!editor.controls().isEnabled(QStringLiteral("ButRemove")));
    QCOMPARE(editor.controls().Frame4Caption, QStringLiteral("Frame3"));
    QVERIFY(invariantProblem(s).isEmpty());
}

void TestLayoutEditor::removeRenumbers()
{
    // One column split three times: frames 0..3 stacked; frame 1 goes and
    // gives its height to frame 0 above it.
    LayoutEditor editor;
    newLayout(editor, QStringLiteral("Cols"), 1);
    LayoutState &s = editor.state();
    editor.addFrameClick();
    editor.setNameText(QStringLiteral("one"));
    editor.addFrameClick();
    editor.setNameText(QStringLiteral("two"));
    editor.setSourceText(QStringLiteral("b.htm"));
    editor.clickOption(3);
    editor.addFrameClick();
    editor.setNameText(QStringLiteral("three"));
    const FramePanel second = s.panels[2];
    const FramePanel third = s.panels[3];

    // Each add splits the current, bottom frame: 1387.5 + 1387.5, then frame 1 becomes 693.75 +
    // 693.75, then frame 2 becomes 346.875 + 346.875.
    editor.mouseDown(1, 10, 10);
    editor.removeFrameClick();

    QCOMPARE(s.LastFrame, 2);
    QCOMPARE(s.FrameNames,
             (QStringList {QString(), QStringLiteral("two"), QStringLiteral("three")}));
    QCOMPARE(s.FrameSources[1], QStringLiteral("b.htm"));
    // Frame "two" moves from index 2 to 1 and keeps its source and its option code. Clicking
    // option 3 had turned "14" into "34".
    QCOMPARE(s.FrameOptions[1], QStringLiteral("34"));
    QCOMPARE(s.FrameAttributes[1], QStringLiteral("SCROLLING=NO"));
    // Frame 0 takes the removed frame's height: 1387.5 + 693.75 = 2081.25.
    QCOMPARE(geometry(s.panels[0]), QStringLiteral("0,0,6315,2081.25"));
    QCOMPARE(geometry(s.panels[1]), geometry(second));
    QCOMPARE(geometry(s.panels[2]), geometry(third));
    QCOMPARE(s.CurrentFrame, 2);
    QCOMPARE(editor.controls().Frame4Caption, QStringLiteral("Frame3"));
    QCOMPARE(editor.controls().txtName, QStringLiteral("three"));
    QCOMPARE(s.panels[2].Appearance, 6);
    QVERIFY(invariantProblem(s).isEmpty());
}

void TestLayoutEditor::enablingRule_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QString>("frame"); // left,top,width,height of the selected frame
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("remove");
    // Only panel 0 is overwritten before the press. The rule is read from this single frame's
    // geometry, without regard to its neighbours.
    QTest::newRow("cols: full-height column") << "Cols"
                                              << "0,0,2105,2775" << true << false;
    // For columns, Add needs the frame to reach the bottom edge (1000 + 1775 = 2775). Remove needs
    // that as well as a top edge above 0.
    QTest::newRow("cols: bottom frame") << "Cols"
                                        << "0,1000,2105,1775" << true << true;
    QTest::newRow("cols: upper frame") << "Cols"
                                       << "0,0,2105,1000" << false << false;
    QTest::newRow("rows: full-width row") << "Rows"
                                          << "0,0,6315,925" << true << false;
    // For rows, the right edge must reach 6255 (3000 + 3255). At 6254 both buttons stay off.
    QTest::newRow("rows: reaches inner width") << "Rows"
                                               << "3000,0,3255,925" << true << true;
    QTest::newRow("rows: short of inner width") << "Rows"
                                                << "3000,0,3254,925" << false << false;
    QTest::newRow("rows: left frame") << "Rows"
                                      << "0,0,3000,925" << false << false;
}

void TestLayoutEditor::enablingRule()
{
    QFETCH(QString, orientation);
    QFETCH(QString, frame);
    QFETCH(bool, add);
    QFETCH(bool, remove);
    LayoutEditor editor;
    newLayout(editor, orientation, 3);
    const QStringList v = frame.split(u',');
    FramePanel &p = editor.state().panels[0];
    p.Left = v[0].toFloat();
    p.Top = v[1].toFloat();
    p.Width = v[2].toFloat();
    p.Height = v[3].toFloat();
    editor.mouseDown(0, 1, 1);
    QCOMPARE(editor.controls().isEnabled(QStringLiteral("AddFrame")), add);
    QCOMPARE(editor.controls().isEnabled(QStringLiteral("ButRemove")), remove);
    // Simulate_Mousedown applies the same rule without a press.
    editor.setEnabled(QStringLiteral("AddFrame"), !add);
    editor.Simulate_Mousedown();
    QCOMPARE(editor.controls().isEnabled(QStringLiteral("AddFrame")), add);
}

void TestLayoutEditor::optionCodeRoundTrip()
{
    LayoutEditor editor;
    newLayout(editor, QStringLiteral("Cols"), 2);
    LayoutState &s = editor.state();
    s.FrameOptions[0] = QStringLiteral("35");
    editor.mouseDown(0, 5, 5);
    // The expectations show code "35" selecting options 3 and 5 and producing "SCROLLING=NO
    // NORESIZE".
    QVERIFY(editor.controls().Option[3] && editor.controls().Option[5]);
    QVERIFY(!editor.controls().Option[1] && !editor.controls().Option[4]);
    QCOMPARE(s.FrameAttributes[0], QStringLiteral("SCROLLING=NO NORESIZE"));
    // Rebuilding the attributes from the same code must reproduce the same text.
    editor.Change_FrameData();
    QCOMPARE(s.FrameAttributes[0], QStringLiteral("SCROLLING=NO NORESIZE"));
    // Clicking option 4 replaces the 5 in the code rather than adding a digit, giving "34" and
    // dropping NORESIZE.
    editor.clickOption(4);
    QCOMPARE(s.FrameOptions[0], QStringLiteral("34"));
    QCOMPARE(s.FrameAttributes[0], QStringLiteral("SCROLLING=NO"));
}

void TestLayoutEditor::randomEditingKeepsTiling()
{
    ScriptedDialogs dialogs;
    LayoutEditor editor(&dialogs);
    // A fixed seed makes every failing step reproducible, since the message carries the step
    // number.
    QRandomGenerator random(20261213);
    for (int step = 0; step < 3000; ++step) {
        LayoutState &s = editor.state();
        // Value 0 (one in ten) starts a new layout, 1–4 press a frame, 5–7 try Add and 8–9 try
        // Remove. Add and Remove only run when the button is enabled, as a user could only click
        // them then.
        const int action = random.bounded(10);
        // Before the first layout exists Orientation is empty, so the first step always builds
        // one. This gives LastFrame a valid range for the presses.
        if (action == 0 || s.Orientation.isEmpty()) {
            newLayout(editor, random.bounded(2) ? QStringLiteral("Cols") : QStringLiteral("Rows"),
                      1 + random.bounded(5));
        } else if (action <= 4) {
            // The press lands somewhere in the first 500 twips of a random frame, which moves the
            // selection and with it the Add and Remove states.
            editor.mouseDown(random.bounded(s.LastFrame + 1), float(random.bounded(500)),
                             float(random.bounded(500)));
        } else if (action <= 7) {
            if (editor.controls().isEnabled(QStringLiteral("AddFrame")))
                editor.addFrameClick();
        } else if (editor.controls().isEnabled(QStringLiteral("ButRemove"))) {
            editor.removeFrameClick();
        }
        // The invariants are checked after every step, so the first step that breaks the tiling is
        // the one reported.
        const QString problem = invariantProblem(editor.state());
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("step %1: %2").arg(step).arg(problem)));
    }
}

QTEST_GUILESS_MAIN(TestLayoutEditor)
#include "tst_layouteditor.moc"
