// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/borderdrag.h"
#include "layout/layouteditor.h"

#include <QTest>

#include <cmath>
#include <limits>

// Drag behaviour as event sequences. A row names a layout built with the
// editor's own commands, the panel events, and the geometry and drag state
// expected afterwards, so each case reads like what the user did.
//
//   setup:  "Cols 2; select 0; add"       new layout, then press/add commands
//   events: "press 0 3100 1000; move 0 1 3110 1000; up"
//           move <frame> <button> <x> <y>; x/y also "nan", "inf", "1e9"
//   frames: "0:0,0,3167.5,2775 1:3167.5,0,3147.5,2775"   k:Left,Top,Width,Height
//   state:  "dragging=1 shape=9 lastx=3110 lasty=1000 edges=R pct=50,100"
class TestBorderDrag : public QObject
{
    Q_OBJECT

private slots:
    void hoverZones_data();
    void hoverZones();
    void neighbourLists_data();
    void neighbourLists();
    void dragSequences_data();
    void dragSequences();
    void otherOrientationsDragAsRows_data();
    void otherOrientationsDragAsRows();

private:
    static void build(LayoutEditor &editor, const QString &setup);
    static void play(LayoutEditor &editor, BorderDrag &drag, const QString &events);
    static void checkFrames(const LayoutEditor &editor, const QString &frames);
    static void checkState(const LayoutEditor &editor, const QString &state);
};

namespace {

// Reads a table number. "nan", "inf" and "-inf" become those float values, and anything toFloat
// rejects stops the run with qFatal, so a mistyped cell cannot pass as 0.
float number(const QString &text)
{
    if (text == QLatin1String("nan"))
        return std::numeric_limits<float>::quiet_NaN();
    if (text == QLatin1String("inf"))
        return std::numeric_limits<float>::infinity();
    if (text == QLatin1String("-inf"))
        return -std::numeric_limits<float>::infinity();
    bool ok = false;
    const float value = text.toFloat(&ok);
    if (!ok)
        qFatal("bad number in test table: %s", qPrintable(text));
    return value;
}

// Joins frame numbers with commas, so {1,3} gives "1,3". An empty list gives an empty string,
// which is how the tables write "L=" with nothing after it.
QString listText(const QList<int> &list)
{
    QStringList parts;
    for (int k : list)
        parts << QString::number(k);
    return parts.join(u',');
}

} // namespace

// The count goes only into the field matching the orientation and the other is set to 0, so any
// orientation but "Cols" or "Rows" leaves both at 0. A "select k" press lands at 500,500, inside
// frame k and away from its 100-deep border zones. An "add" then splits the selected frame: in two
// columns, "select 0; add" puts a new frame 2 under frame 0, each 1387.5 high.
void TestBorderDrag::build(LayoutEditor &editor, const QString &setup)
{
    const QStringList commands = setup.split(u';', Qt::SkipEmptyParts);
    const QStringList first = commands.value(0).split(u' ', Qt::SkipEmptyParts);
    LayoutState &s = editor.state();
    s.Orientation = first.value(0);
    s.ColumnCount = s.Orientation == QLatin1String("Cols") ? first.value(1).toShort() : 0;
    s.RowCount = s.Orientation == QLatin1String("Rows") ? first.value(1).toShort() : 0;
    editor.createLayout();
    for (int i = 1; i < commands.size(); ++i) {
        const QStringList words = commands.at(i).split(u' ', Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("select"))
            editor.mouseDown(words.value(1).toInt(), 500, 500);
        else if (words.value(0) == QLatin1String("add"))
            editor.addFrameClick();
        else
            qFatal("bad setup command: %s", qPrintable(commands.at(i)));
    }
}

// Presses go to the editor, which selects the frame where the drag starts. Moves and releases go
// to the BorderDrag. A move's button is 1 while held and 0 when not.
void TestBorderDrag::play(LayoutEditor &editor, BorderDrag &drag, const QString &events)
{
    for (const QString &event : events.split(u';', Qt::SkipEmptyParts)) {
        const QStringList w = event.split(u' ', Qt::SkipEmptyParts);
        if (w.value(0) == QLatin1String("press"))
            editor.mouseDown(w.value(1).toInt(), number(w.value(2)), number(w.value(3)));
        else if (w.value(0) == QLatin1String("move"))
            drag.mouseMove(w.value(1).toInt(), w.value(2).toInt(), number(w.value(3)),
                           number(w.value(4)));
        else if (w.value(0) == QLatin1String("up"))
            drag.mouseUp();
        else
            qFatal("bad event: %s", qPrintable(event));
    }
}

void TestBorderDrag::checkFrames(const LayoutEditor &editor, const QString &frames)
{
    // Each entry is frame:Left,Top,Width,Height; frames left out of the text are not checked.
    for (const QString &entry : frames.split(u' ', Qt::SkipEmptyParts)) {
        const int k = entry.section(u':', 0, 0).toInt();
        const QStringList v = entry.section(u':', 1).split(u',');
        // Stops on a frame number past LastFrame before panel(k) is asked for it.
        QVERIFY2(k <= editor.state().LastFrame, qPrintable(entry));
        const FramePanel &p = editor.state().panel(k);
        const float actual[] = {p.Left, p.Top, p.Width, p.Height};
        const char *names[] = {"Left", "Top", "Width", "Height"};
        for (int i = 0; i < 4; ++i) {
            const QString what = QStringLiteral("frame %1 %2: got %3, want %4")
                                     .arg(k)
                                     .arg(QLatin1String(names[i]))
                                     .arg(actual[i])
                                     .arg(v.value(i));
            // A 0.01 tolerance allows for float sums. The expected cell is parsed with number(),
            // so a bad cell is fatal.
            QVERIFY2(std::abs(actual[i] - number(v.value(i))) < 0.01f, qPrintable(what));
        }
    }
}

void TestBorderDrag::checkState(const LayoutEditor &editor, const QString &state)
{
    const DragState &d = editor.drag();
    // Only the keys present are checked, so an empty state string checks nothing.
    for (const QString &entry : state.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = entry.section(u'=', 0, 0);
        const QString want = entry.section(u'=', 1);
        QString got;
        // Dragging prints as 0 or 1. Edges prints as the letters of the set flags in the order L,
        // R, T, B. Pct prints the width and height labels joined by a comma, e.g. "50,100".
        if (key == QLatin1String("dragging"))
            got = QString::number(d.Dragging);
        else if (key == QLatin1String("shape"))
            got = QString::number(d.PointerShape);
        else if (key == QLatin1String("lastx"))
            got = QString::number(d.LastX);
        else if (key == QLatin1String("lasty"))
            got = QString::number(d.LastY);
        else if (key == QLatin1String("edges"))
            got = QString(d.OnLeftEdge ? QStringLiteral("L") : QString())
                + (d.OnRightEdge ? QStringLiteral("R") : QString())
                + (d.OnTopEdge ? QStringLiteral("T") : QString())
                + (d.OnBottomEdge ? QStringLiteral("B") : QString());
        else if (key == QLatin1String("pct"))
            got = editor.controls().lblWidth + u',' + editor.controls().lblHeight;
        else
            qFatal("bad state key: %s", qPrintable(key));
        QVERIFY2(got == want,
                 qPrintable(QStringLiteral("%1: got %2, want %3").arg(key, got, want)));
    }
}

void TestBorderDrag::hoverZones_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("frame");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("shape");

    // Cols frame 1 of 3: 2105 x 2775.
    QTest::newRow("cols left zone at 100") << "Cols 3" << 1 << 100.f << 1000.f << 9;
    // Each border zone is 100 deep inside the frame. Shape 9 shows over the left and right zones,
    // 7 over top and bottom, and 1 elsewhere. With a width of 2105, x 2005 is in the right zone
    // and 2004 is not.
    QTest::newRow("cols not at 101") << "Cols 3" << 1 << 101.f << 1000.f << 1;
    QTest::newRow("cols right zone at W-100") << "Cols 3" << 1 << 2005.f << 1000.f << 9;
    QTest::newRow("cols not at W-101") << "Cols 3" << 1 << 2004.f << 1000.f << 1;
    QTest::newRow("cols top zone at 100") << "Cols 3" << 1 << 1000.f << 100.f << 7;
    QTest::newRow("cols not at top 101") << "Cols 3" << 1 << 1000.f << 101.f << 1;
    QTest::newRow("cols bottom zone at H-100") << "Cols 3" << 1 << 1000.f << 2675.f << 7;
    // A point past the frame's bottom, 2776 against a height of 2775, is in no zone.
    QTest::newRow("cols bottom zone ends at H") << "Cols 3" << 1 << 1000.f << 2776.f << 1;
    // Where two zones cross, Cols frames show the top/bottom shape 7 and Rows frames the
    // left/right shape 9.
    QTest::newRow("cols corner is horizontal") << "Cols 3" << 1 << 50.f << 50.f << 7;
    QTest::newRow("cols bottom-right corner") << "Cols 3" << 1 << 2050.f << 2700.f << 7;
    // Rows frame 1 of 3: 6315 x 925.
    QTest::newRow("rows left zone at 100") << "Rows 3" << 1 << 100.f << 500.f << 9;
    QTest::newRow("rows not at 101") << "Rows 3" << 1 << 101.f << 500.f << 1;
    // Rows frames are 6315 wide, so x 6316 is past the edge.
    QTest::newRow("rows right zone ends at W") << "Rows 3" << 1 << 6316.f << 500.f << 1;
    QTest::newRow("rows top zone") << "Rows 3" << 1 << 1000.f << 100.f << 7;
    QTest::newRow("rows corner is vertical") << "Rows 3" << 1 << 50.f << 50.f << 9;
    QTest::newRow("rows bottom-right corner") << "Rows 3" << 1 << 6300.f << 900.f << 9;
}

// Hovering without a button only changes the pointer shape.
void TestBorderDrag::hoverZones()
{
    QFETCH(QString, setup);
    QFETCH(int, frame);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, shape);

    LayoutEditor editor;
    build(editor, setup);
    const QVector<FramePanel> before = editor.state().panels;
    BorderDrag drag(editor);
    // Button 0 is a hover: only the shape may change, and no drag starts.
    drag.mouseMove(frame, 0, x, y);
    QCOMPARE(editor.drag().PointerShape, shape);
    QCOMPARE(editor.drag().Dragging, false);
    for (int k = 0; k < before.size(); ++k) {
        QCOMPARE(editor.state().panel(k).Left, before[k].Left);
        QCOMPARE(editor.state().panel(k).Width, before[k].Width);
    }
}

void TestBorderDrag::neighbourLists_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("lists");

    // Two columns of two: 0 over 2 on the left, 1 over 3 on the right.
    const QString grid = QStringLiteral("Cols 2; select 0; add; select 1; add");
    // In Cols the left and right lists hold the whole neighbouring column, here 1 and 3. Above and
    // below hold only frames in the same column.
    QTest::newRow("cols top left") << grid << 0 << "L= R=1,3 A= B=2";
    QTest::newRow("cols bottom right") << grid << 3 << "L=0,2 R= A=1 B=";
    // Three rows; rows 0 and 1 split: 0|3 over 1|4 over 2.
    const QString rows = QStringLiteral("Rows 3; select 0; add; select 1; add");
    // In Rows the above and below lists hold the whole neighbouring row, and M lists the other
    // frames in the same row.
    QTest::newRow("rows middle left") << rows << 1 << "L= R=4 A=0,3 B=2 M=4";
    QTest::newRow("rows middle right") << rows << 4 << "L=1 R= A=0,3 B=2 M=1";
    QTest::newRow("rows bottom") << rows << 2 << "L= R= A=1,4 B= M=";
}

void TestBorderDrag::neighbourLists()
{
    QFETCH(QString, setup);
    QFETCH(int, current);
    QFETCH(QString, lists);

    LayoutEditor editor;
    build(editor, setup);
    // The press makes the frame current first. The lists are read after a hover at 400,400, away
    // from every border zone.
    editor.mouseDown(current, 400, 400);
    BorderDrag drag(editor);
    drag.mouseMove(current, 0, 400, 400);
    const DragState &d = editor.drag();
    QString got = QStringLiteral("L=%1 R=%2 A=%3 B=%4")
                      .arg(listText(d.LeftList), listText(d.RightList), listText(d.AboveList),
                           listText(d.BelowList));
    // M is compared only for Rows layouts.
    if (editor.state().Orientation == QLatin1String("Rows"))
        got += QStringLiteral(" M=") + listText(d.RowMateList);
    QCOMPARE(got, lists);
}

void TestBorderDrag::dragSequences_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("state");

    const QString twoStacked = QStringLiteral("Cols 2; select 0; add");
    const QString grid = QStringLiteral("Cols 2; select 0; add; select 1; add");
    const QString rowSplit = QStringLiteral("Rows 3; select 1; add");
    // Frame 0 of two columns is 3157.5 wide, so a press at x 3100 is in its right zone. The move
    // to 3110 grows the frame by 10 to 3167.5.
    const QString startRight = QStringLiteral("press 0 3100 1000; move 0 1 3110 1000");

    // Right border, "Cols".
    QTest::newRow("cols right border follows the pointer")
        << "Cols 2" << startRight << "0:0,0,3167.5,2775 1:3167.5,0,3147.5,2775"
        << "dragging=1 shape=9 edges=R lastx=3110 pct=50,100";
    // From 3167.5, the move to 5700 grows frame 0 by 2590 to 5757.5, leaving 557.5 on the right.
    // The further 60 would leave 497.5, so that move is refused whole and LastX stays 5700.
    QTest::newRow("cols right border stops before the right column is under 500")
        << "Cols 2" << startRight + "; move 0 1 5700 1000; move 0 1 5760 1000"
        << "0:0,0,5757.5,2775 1:5757.5,0,557.5,2775"
        << "dragging=1 lastx=5700 pct=91,100";
    // From a right column of 557.5, moving to 5757 leaves 500.5 and 5758 leaves 499.5, which
    // rounds to the even 500 and is accepted. Moving to 5759 would leave 498.5, which rounds to
    // 498, and is refused.
    QTest::newRow("cols right border limit rounds halves to even")
        << "Cols 2"
        << startRight
            + "; move 0 1 5700 1000; move 0 1 5757 1000; move 0 1 5758 1000;"
              " move 0 1 5759 1000"
        << "0:0,0,5815.5,2775 1:5815.5,0,499.5,2775"
        << "lastx=5758";
    // Moving by 100 widens frame 0 and frame 2 below it to 3257.5, and shifts frames 1 and 3 right
    // by the same amount.
    QTest::newRow("cols right border of the upper frame moves both columns")
        << grid << "press 0 3100 700; move 0 1 3200 700"
        << "0:0,0,3257.5,1387.5 2:0,1387.5,3257.5,1387.5"
           " 1:3257.5,0,3057.5,1387.5 3:3257.5,1387.5,3057.5,1387.5"
        << "edges=R lastx=3200";
    QTest::newRow("cols right border moving left")
        << "Cols 2" << startRight + "; move 0 1 1000 1000"
        << "0:0,0,1057.5,2775 1:1057.5,0,5257.5,2775"
        << "lastx=1000";
    // Moving to 400 would leave frame 0 at 457.5, so nothing moves and LastX keeps 3110.
    QTest::newRow("cols right border refuses a left column under 500")
        << "Cols 2" << startRight + "; move 0 1 400 1000"
        << "0:0,0,3167.5,2775 1:3167.5,0,3147.5,2775"
        << "lastx=3110";
    // A refused first step keeps LastX at the press; the pointer then passes the
    // frame's left edge: the border moves left by the pointer's movement.
    QTest::newRow("cols pointer left of the frame shrinks it")
        << "Cols 2"
        << startRight
            + "; move 0 1 5700 1000; up; press 0 200 1000; move 0 1 5700 1000;"
              " move 0 1 -300 1000"
        << "0:0,0,5257.5,2775 1:5257.5,0,1057.5,2775"
        << "lastx=-300";

    // Left border, "Cols": the column moves as one.
    QTest::newRow("cols left border moves the column")
        << "Cols 3; select 1; add"
        << "press 1 50 700; move 1 1 80 700"
        << "1:2185,0,2025,1387.5 3:2185,1387.5,2025,1387.5 0:0,0,2185,2775"
        << "edges=L lastx=80";
    QTest::newRow("cols left border back past the edge, then a negative LastX")
        << "Cols 3"
        << "press 1 50 1000; move 1 1 80 1000; move 1 1 -20 1000; move 1 1 10 1000"
        << "1:2165,0,2045,2775 0:0,0,2165,2775 2:4210,0,2105,2775"
        << "lastx=10";
    // The press at x 50 is in frame 1's left zone. Moving to -1700 would leave frame 0 at 405,
    // below 500, so nothing moves and LastX keeps the press's 50.
    QTest::newRow("cols left border refuses a left column under 500")
        << "Cols 3"
        << "press 1 50 1000; move 1 1 -1700 1000"
        << "1:2105,0,2105,2775 0:0,0,2105,2775"
        << "dragging=1 lastx=50";
    // A press in the left zone of a frame at Left 0 sets edges=L. There is no border to move, so
    // the layout and LastX stay as they were.
    QTest::newRow("cols frame at left 0 never moves its left border")
        << "Cols 2"
        << "press 0 50 1000; move 0 1 40 1000; move 0 1 -300 1000"
        << "0:0,0,3157.5,2775 1:3157.5,0,3157.5,2775"
        << "dragging=1 edges=L lastx=50";

    // Top and bottom borders, "Cols".
    QTest::newRow("cols top border jumps to the pointer, bottom stays")
        << twoStacked << "press 2 1000 50; move 2 1 1000 -30"
        << "0:0,0,3157.5,1357.5 2:0,1357.5,3157.5,1417.5"
        << "shape=7 edges=T lasty=-30";
    // As the row before shows, the top border goes to the pointer's y in frame 2: y -30 puts it at
    // 1357.5 and frame 2 grows to 1417.5. Here y -1200 would leave frame 0 at 187.5, under 250, so
    // the move is refused rather than stopped at the limit.
    QTest::newRow("cols top border refused, not clamped")
        << twoStacked << "press 2 1000 50; move 2 1 1000 -1200"
        << "0:0,0,3157.5,1387.5 2:0,1387.5,3157.5,1387.5"
        << "lasty=50";
    // The bottom border goes to the pointer's y, so y 1300 gives frame 0 a height of 1300 and
    // frame 2 a height of 1475. LastY stays at the press's 1350.
    QTest::newRow("cols bottom border up") << twoStacked << "press 0 1000 1350; move 0 1 1000 1300"
                                           << "0:0,0,3157.5,1300 2:0,1300,3157.5,1475"
                                           << "edges=B lasty=1350";
    // Frame 2 must stay above 250: y 2525 leaves exactly 250 and is refused, while 2524 leaves 251
    // and is accepted.
    QTest::newRow("cols bottom border refuses a lower frame of 250")
        << twoStacked << "press 0 1000 1350; move 0 1 1000 1300; move 0 1 1000 2525"
        << "0:0,0,3157.5,1300 2:0,1300,3157.5,1475"
        << "lasty=1350";
    QTest::newRow("cols bottom border leaves a lower frame of 251")
        << twoStacked << "press 0 1000 1350; move 0 1 1000 1300; move 0 1 1000 2524"
        << "0:0,0,3157.5,2524 2:0,2524,3157.5,251"
        << "lasty=1350";
    // A move that would leave frame 0 itself under 250 is refused too; the empty state text checks
    // nothing.
    QTest::newRow("cols bottom border refuses a frame under 250")
        << twoStacked << "press 0 1000 1350; move 0 1 1000 1300; move 0 1 1000 249"
        << "0:0,0,3157.5,1300 2:0,1300,3157.5,1475"
        << "";
    // Frame 2 reaches the bottom of the layout. Its bottom zone shows the shape and sets edges=B,
    // but moves nothing.
    QTest::newRow("cols frame touching the bottom never moves its bottom")
        << twoStacked << "press 2 1000 1350; move 2 1 1000 1360; move 2 1 1000 900"
        << "0:0,0,3157.5,1387.5 2:0,1387.5,3157.5,1387.5"
        << "dragging=1 shape=7 edges=B";
    // At a corner in Cols the top border is dragged. Here y 20 in frame 3 moves its top from
    // 1387.5 to 1407.5, and frame 1 above grows to match.
    QTest::newRow("cols corner drags the horizontal border")
        << "Cols 3; select 1; add"
        << "press 3 50 50; move 3 1 50 20"
        << "3:2105,1407.5,2105,1367.5 1:2105,0,2105,1407.5 0:0,0,2105,2775"
        << "shape=7 edges=T";

    // "Rows".
    QTest::newRow("rows top border moves the row and resizes the row above")
        << "Rows 3; select 0; add; select 1; add"
        << "press 1 1000 50; move 1 1 1000 -30"
        << "1:0,895,3157.5,955 4:3157.5,895,3157.5,955 0:0,0,3157.5,895"
           " 3:3157.5,0,3157.5,895 2:0,1850,6315,925"
        << "shape=7 edges=T lasty=-30";
    // The bottom of row 1 (frames 1 and 3) goes to y 1000 in the frame, so row 2 moves to 1925 and
    // shrinks to 850, keeping its bottom at 2775. LastY stays 900.
    QTest::newRow("rows bottom border moves the row below")
        << rowSplit << "press 1 1000 900; move 1 1 1000 910; move 1 1 1000 1000"
        << "1:0,925,3157.5,1000 3:3157.5,925,3157.5,1000 2:0,1925,6315,850 0:0,0,6315,925"
        << "edges=B lasty=900";
    QTest::newRow("rows left border keeps the press position as reference")
        << rowSplit << "press 3 50 500; move 3 1 60 500; move 3 1 20 500"
        << "3:3197.5,925,3117.5,925 1:0,925,3197.5,925 0:0,0,6315,925"
        << "edges=L lastx=50";
    // Frame 1 is split into 1|3, then 3 into 3|4. Moving 50 right grows frame 1 to 3207.5 and
    // shrinks only frame 3, to 1528.75, while frame 4 stays at 4736.25.
    QTest::newRow("rows right border moves only the next frame")
        << "Rows 3; select 1; add; select 3; add"
        << "press 1 3100 500; move 1 1 3150 500"
        << "1:0,925,3207.5,925 3:3207.5,925,1528.75,925 4:4736.25,925,1578.75,925"
        << "edges=R lastx=3150";
    // At a corner in Rows the left border is taken, with shape 9, the reverse of Cols.
    QTest::newRow("rows corner drags the vertical border")
        << rowSplit << "press 3 50 50; move 3 1 60 50"
        << "3:3217.5,925,3097.5,925 1:0,925,3217.5,925 0:0,0,6315,925"
        << "shape=9 edges=L";
    // Frame 1 starts at Left 0, so a corner press there moves nothing.
    QTest::newRow("rows corner at left 0 moves nothing") << "Rows 3"
                                                         << "press 1 50 50; move 1 1 50 20"
                                                         << "1:0,925,6315,925 0:0,0,6315,925"
                                                         << "shape=9 edges=L";

    // Ending a drag, and input from outside.
    QTest::newRow("release ends the drag") << "Cols 2" << startRight + "; up; move 0 1 1500 1000"
                                           << "0:0,0,3167.5,2775 1:3167.5,0,3147.5,2775"
                                           << "dragging=0 shape=1";
    // A move with button 0 during a drag ends that drag and moves nothing.
    QTest::newRow("move without the button ends a drag whose release was lost")
        << "Cols 2" << startRight + "; move 0 0 3300 1000"
        << "0:0,0,3167.5,2775 1:3167.5,0,3147.5,2775"
        << "dragging=0 shape=9";
    // None of these far or non-finite pointers changes the layout, and LastX stays 3110.
    QTest::newRow("far, huge and non-finite pointers change nothing")
        << "Cols 2"
        << startRight
            + "; move 0 1 1e9 1000; move 0 1 -1e9 1000; move 0 1 nan 1000;"
              " move 0 1 inf 1000; move 0 1 3110 -1e30; move 0 1 -inf 1e30"
        << "0:0,0,3167.5,2775 1:3167.5,0,3147.5,2775"
        << "dragging=1 lastx=3110";
    // Huge vertical pointers are refused the same way, so LastY keeps the press's 50.
    QTest::newRow("huge vertical pointers change nothing")
        << twoStacked
        << "press 2 1000 50; move 2 1 1000 -1e9; move 2 1 1000 1e9; move 2 1 1000 3e38"
        << "0:0,0,3157.5,1387.5 2:0,1387.5,3157.5,1387.5"
        << "lasty=50";
    // Frame 1's x of 40 is read in frame 0 as 3167.5 + 40 = 3207.5. Frame 0 grows by 97.5 to 3265,
    // and LastX shows 3208.
    QTest::newRow("move from another panel is read in the current frame")
        << "Cols 2" << startRight + "; move 1 1 40 1000"
        << "0:0,0,3265,2775 1:3265,0,3050,2775"
        << "lastx=3208";
}

void TestBorderDrag::dragSequences()
{
    QFETCH(QString, setup);
    QFETCH(QString, events);
    QFETCH(QString, frames);
    QFETCH(QString, state);

    LayoutEditor editor;
    build(editor, setup);
    BorderDrag drag(editor);
    // Runs the events in table order on one editor and one BorderDrag, then checks geometry and
    // drag state.
    play(editor, drag, events);
    checkFrames(editor, frames);
    checkState(editor, state);
}

void TestBorderDrag::otherOrientationsDragAsRows_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::newRow("lower case") << "cols";
    QTest::newRow("upper case") << "ROWS";
    QTest::newRow("empty") << "";
    QTest::newRow("word") << "Columns";
}

// A file may name any orientation; everything but "Cols" hovers and drags as
// "Rows". Both layouts are three rows; one is then given the file's text.
void TestBorderDrag::otherOrientationsDragAsRows()
{
    QFETCH(QString, orientation);
    LayoutEditor rows;
    build(rows, QStringLiteral("Rows 3"));
    LayoutEditor other;
    build(other, QStringLiteral("Rows 3"));
    // Set after both layouts are built, so their geometry starts the same and only the orientation
    // text differs.
    other.state().Orientation = orientation;

    // A press at y 900 is in row 0's bottom zone, since the row is 925 high. Moving to 1300 makes
    // row 0 1300 high and row 1 550, with row 1's bottom fixed at 1850.
    const QString events = QStringLiteral("press 0 500 900; move 0 1 500 905; move 0 1 500 1300");
    for (LayoutEditor *editor : {&rows, &other}) {
        BorderDrag drag(*editor);
        // A hover first must show the top/bottom shape 7 in both layouts.
        drag.mouseMove(0, 0, 500, 900);
        QCOMPARE(editor->drag().PointerShape, 7);
        play(*editor, drag, events);
        QVERIFY(editor->drag().Dragging);
    }
    checkFrames(rows, QStringLiteral("0:0,0,6315,1300 1:0,1300,6315,550"));
    // The other orientation must give the same geometry as Rows in all three frames.
    for (int k = 0; k < 3; ++k) {
        const FramePanel &a = rows.state().panel(k);
        const FramePanel &b = other.state().panel(k);
        QCOMPARE(b.Left, a.Left);
        QCOMPARE(b.Top, a.Top);
        QCOMPARE(b.Width, a.Width);
        QCOMPARE(b.Height, a.Height);
    }
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestBorderDrag)
#include "tst_borderdrag.moc"
