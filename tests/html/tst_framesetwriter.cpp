// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/framesetwriter.h"
#include "layout/layouteditor.h"
#include "layout/layoutstate.h"

#include "layoutfixtures.h"

#include <QTest>

namespace {

using Variant = FramesetWriter::Variant;

struct Frame
{
    // Full-screen frames in these tests are 6315 by 2775 twips, so a width of 2105 comes out as
    // 33%.
    float left;
    float top;
    float width;
    float height;
    // Copied into the tag exactly as given. Rows that pass a fifth initializer such as "A" replace
    // it, so a tag like "<FRAME A>" shows which frame was written where.
    QString attributes = QStringLiteral("SCROLLING=AUTO");
    QString name;
    QString source;
};

// Builds a state with one visible panel per frame. LastFrame is the index of the last frame, so an
// empty list gives -1.
LayoutState makeState(const QString &orientation, const QList<Frame> &frames)
{
    LayoutState state;
    state.Orientation = orientation;
    state.LastFrame = static_cast<int>(frames.size()) - 1;
    // The lists are emptied before appending so that index k of every list belongs to frames[k].
    state.panels.clear();
    state.FrameAttributes.clear();
    state.FrameOptions.clear();
    state.FrameNames.clear();
    state.FrameSources.clear();
    for (const Frame &f : frames) {
        FramePanel panel;
        panel.Left = f.left;
        panel.Top = f.top;
        panel.Width = f.width;
        panel.Height = f.height;
        panel.Visible = true;
        state.panels.append(panel);
        state.FrameAttributes.append(f.attributes);
        // Every frame gets the same option string, and none of the expected texts in this file
        // contain it.
        state.FrameOptions.append(QStringLiteral("14"));
        state.FrameNames.append(f.name);
        state.FrameSources.append(f.source);
    }
    return state;
}

// The worked example: a full-height column and a column split in two.
QList<Frame> workedExample()
{
    // Frame 0 is a full-height column 2105 wide (33%). Frames 1 and 2 share the column to its
    // right and split it at 1380: 1380/2775 and 1395/2775 both round to 50%. Frame 2 has no name
    // and no source, so its tag has no NAME and no SRC.
    return {
        {0, 0, 2105, 2775, QStringLiteral("SCROLLING=AUTO"), QStringLiteral("nav"),
         QStringLiteral("File:///C|/web/nav.htm")},
        {2105, 0, 4210, 1380, QStringLiteral("SCROLLING=NO NORESIZE"), QStringLiteral("top"),
         QStringLiteral("head.htm")},
        {2105, 1380, 4210, 1395, QStringLiteral("SCROLLING=YES"), QString(), QString()},
    };
}

// Lines joined by CR LF, none after the last, so expectations read line by line.
QString lines(const QStringList &list)
{
    // A trailing empty string in the list makes the text end in CR LF, which is how the
    // inner-builder expectations are written.
    return list.join(QStringLiteral("\r\n"));
}

// The whole text of a one-frame "Cols" layout whose frame tag is `tag`.
QString singleFrameText(const QString &tag)
{
    // An outer "Cols" frameset has no leading space and its frame has two; the "Rows" expectations
    // below put one space before the outer tag and three before each frame.
    return lines({QStringLiteral("<FRAMESET COLS=\"100%\">"), QStringLiteral("  ") + tag,
                  QStringLiteral(" </FRAMESET>")});
}

} // namespace

Q_DECLARE_METATYPE(LayoutState)
Q_DECLARE_METATYPE(FramesetWriter::Variant)

class TestFramesetWriter : public QObject
{
    Q_OBJECT

private slots:
    void golden_data();
    void golden();
    void frameTag_data();
    void frameTag();
    void percentages_data();
    void percentages();
    void neighbourTolerance_data();
    void neighbourTolerance();
    void fieldProtocol();
    void innerBuildersFromWalkFrame();
    void editorRowsLayoutWithSplitRow();
    void buildTwiceGivesSameText();
};

void TestFramesetWriter::golden_data()
{
    QTest::addColumn<LayoutState>("state");
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QString>("expected");

    // The indentation follows the nesting: frames directly in the outer frameset get two spaces,
    // the nested FRAMESET and its closing tag get one, and the frames inside it get two.
    const QString workedCompile = lines({
        QStringLiteral("<FRAMESET COLS=\"33%,67%\">"),
        QStringLiteral("  <FRAME SCROLLING=AUTO SRC=\"nav.htm\" NAME=\"nav\">"),
        QStringLiteral(" <FRAMESET ROWS=\"50%,50%\">"),
        QStringLiteral("  <FRAME SCROLLING=NO NORESIZE SRC=\"head.htm\" NAME=\"top\">"),
        QStringLiteral("  <FRAME SCROLLING=YES>"),
        QStringLiteral(" </FRAMESET>"),
        QStringLiteral(" </FRAMESET>"),
    });
    QTest::newRow("worked example, compile")
        << makeState(QStringLiteral("Cols"), workedExample()) << Variant::Compile << workedCompile;
    // Preview differs only in frame 0's SRC, which keeps the full local address.
    QString workedPreview = workedCompile;
    workedPreview.replace(QStringLiteral("SRC=\"nav.htm\""),
                          QStringLiteral("SRC=\"File:///C|/web/nav.htm\""));
    QTest::newRow("worked example, preview")
        << makeState(QStringLiteral("Cols"), workedExample()) << Variant::Preview << workedPreview;

    // Read as rows, frame 0 fills the whole height, so there is one row: frame 0 and its right
    // neighbour, frame 1. Frame 2 lies below frame 1 inside that row, and the row builder only
    // walks sideways, so frame 2 is never written.
    QTest::newRow("worked example geometry read as rows: frame 2 left out")
        << makeState(QStringLiteral("Rows"), workedExample()) << Variant::Compile
        << lines({
               QStringLiteral(" <FRAMESET ROWS=\"100%\">"),
               QStringLiteral("  <FRAMESET COLS=\"33%,67%\">"),
               QStringLiteral("   <FRAME SCROLLING=AUTO SRC=\"nav.htm\" NAME=\"nav\">"),
               QStringLiteral("   <FRAME SCROLLING=NO NORESIZE SRC=\"head.htm\" NAME=\"top\">"),
               QStringLiteral("  </FRAMESET>"),
               QStringLiteral(" </FRAMESET>"),
           });

    // One frame covering the whole screen gives a single 100% share.
    const QList<Frame> single {{0, 0, 6315, 2775}};
    QTest::newRow("single frame, cols")
        << makeState(QStringLiteral("Cols"), single) << Variant::Compile
        << singleFrameText(QStringLiteral("<FRAME SCROLLING=AUTO>"));
    QTest::newRow("single frame, rows")
        << makeState(QStringLiteral("Rows"), single) << Variant::Preview
        << lines({QStringLiteral(" <FRAMESET ROWS=\"100%\">"),
                  QStringLiteral("   <FRAME SCROLLING=AUTO>"), QStringLiteral(" </FRAMESET>")});
    // Orientation is compared case-sensitively: "cols" takes the rows path, just as "Rows" does.
    QTest::newRow("orientation other than exactly Cols is written as rows")
        << makeState(QStringLiteral("cols"), single) << Variant::Compile
        << lines({QStringLiteral(" <FRAMESET ROWS=\"100%\">"),
                  QStringLiteral("   <FRAME SCROLLING=AUTO>"), QStringLiteral(" </FRAMESET>")});

    // A column whose lower frames are numbered upwards: one pass in ascending order
    // finds frame 2 below frame 0, only a second pass finds frame 1 below frame 2.
    QTest::newRow("column found over repeated passes")
        << makeState(QStringLiteral("Cols"),
                     {{0, 0, 6315, 925, QStringLiteral("A")},
                      {0, 1850, 6315, 925, QStringLiteral("C")},
                      {0, 925, 6315, 925, QStringLiteral("B")}})
        << Variant::Compile
        << lines({QStringLiteral("<FRAMESET COLS=\"100%\">"),
                  QStringLiteral(" <FRAMESET ROWS=\"33%,33%,33%\">"), QStringLiteral("  <FRAME A>"),
                  QStringLiteral("  <FRAME B>"), QStringLiteral("  <FRAME C>"),
                  QStringLiteral(" </FRAMESET>"), QStringLiteral(" </FRAMESET>")});

    // Frame 1 is half a twip off frame 0's Left: no lower neighbour, and frame 2
    // (below frame 1) is unreachable too.
    QTest::newRow("fractional Left ends the column's walk")
        << makeState(QStringLiteral("Cols"),
                     {{0, 0, 6315, 925, QStringLiteral("A")},
                      {0.5f, 925, 6314.5f, 925, QStringLiteral("B")},
                      {0.5f, 1850, 6314.5f, 925, QStringLiteral("C")}})
        << Variant::Compile << singleFrameText(QStringLiteral("<FRAME A>"));

    // Panels of no width are each other's right neighbours; each is written once.
    QTest::newRow("zero-width panels end the walk")
        << makeState(QStringLiteral("Cols"),
                     {{0, 0, 3000, 2775, QStringLiteral("A")},
                      {3000, 0, 0, 2775, QStringLiteral("B")},
                      {3000, 0, 0, 2775, QStringLiteral("C")}})
        << Variant::Compile
        << lines({QStringLiteral("<FRAMESET COLS=\"48%,0%,0%\">"), QStringLiteral("  <FRAME A>"),
                  QStringLiteral("  <FRAME B>"), QStringLiteral("  <FRAME C>"),
                  QStringLiteral(" </FRAMESET>")});
}

// Each row builds its state independently, so a failure in one row does not affect the others.
void TestFramesetWriter::golden()
{
    QFETCH(LayoutState, state);
    QFETCH(Variant, variant);
    QFETCH(QString, expected);
    QCOMPARE(FramesetWriter::build(state, variant), expected);
}

void TestFramesetWriter::frameTag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QString>("tag");

    // Every row puts its name and source into a single full-screen "Cols" frame, so only the tag
    // line differs from one row to the next.
    const auto c = Variant::Compile;
    const auto p = Variant::Preview;
    // A name of exactly one space is dropped, but two spaces are written. A source made of three
    // spaces is dropped too.
    QTest::newRow("name of one space: no NAME") << " "
                                                << "" << c << "<FRAME SCROLLING=AUTO>";
    QTest::newRow("name of two spaces kept") << "  "
                                             << "" << c << "<FRAME SCROLLING=AUTO NAME=\"  \">";
    QTest::newRow("source of spaces only: no SRC") << ""
                                                   << "   " << c << "<FRAME SCROLLING=AUTO>";
    // Only spaces count as blank; a tab source is written inside SRC as it is.
    QTest::newRow("a tab is not a space") << ""
                                          << "\t" << c << "<FRAME SCROLLING=AUTO SRC=\"\t\">";
    QTest::newRow("leading spaces of a source kept")
        << ""
        << "  a.htm" << p << "<FRAME SCROLLING=AUTO SRC=\"  a.htm\">";
    QTest::newRow("local address shortened by compile")
        << ""
        << "File:///C|/web/index.htm" << c << "<FRAME SCROLLING=AUTO SRC=\"index.htm\">";
    QTest::newRow("local address kept by preview")
        << ""
        << "File:///C|/web/index.htm" << p
        << "<FRAME SCROLLING=AUTO SRC=\"File:///C|/web/index.htm\">";
    QTest::newRow("lower-case file:/// kept by compile")
        << ""
        << "file:///C|/web/index.htm" << c
        << "<FRAME SCROLLING=AUTO SRC=\"file:///C|/web/index.htm\">";
    QTest::newRow("two slashes kept by compile")
        << ""
        << "File://C|/web/index.htm" << c
        << "<FRAME SCROLLING=AUTO SRC=\"File://C|/web/index.htm\">";
    QTest::newRow("web address kept by compile")
        << ""
        << "http://host/a/b.htm" << c << "<FRAME SCROLLING=AUTO SRC=\"http://host/a/b.htm\">";
    QTest::newRow("leading space before File:/// kept by compile")
        << ""
        << " File:///C|/a.htm" << c << "<FRAME SCROLLING=AUTO SRC=\" File:///C|/a.htm\">";
    // With nothing after the last slash, SRC is still written, but it is empty.
    QTest::newRow("folder address gives empty SRC")
        << ""
        << "File:///C|/web/" << c << "<FRAME SCROLLING=AUTO SRC=\"\">";
    // A double quote would end the attribute; nothing else is escaped.
    QTest::newRow("only the double quote escaped")
        << "a\"b<&>"
        << "x y\"&.htm" << p
        << "<FRAME SCROLLING=AUTO SRC=\"x y&quot;&.htm\" NAME=\"a&quot;b<&>\">";
    QTest::newRow("name cannot add an attribute")
        << "a\" onload=\"alert(1)"
        << "" << c << "<FRAME SCROLLING=AUTO NAME=\"a&quot; onload=&quot;alert(1)\">";
    QTest::newRow("source cannot close the tag")
        << ""
        << "\"><script>x()</script>" << c
        << "<FRAME SCROLLING=AUTO SRC=\"&quot;><script>x()</script>\">";
    // Escaping happens after shortening, so a quote in the kept file name still becomes &quot;.
    QTest::newRow("quote in a shortened local address")
        << ""
        << "File:///C|/w/a\".htm" << c << "<FRAME SCROLLING=AUTO SRC=\"a&quot;.htm\">";
}

// The frame fills the screen, so the whole output is the one-frame text wrapped around the
// expected tag.
void TestFramesetWriter::frameTag()
{
    QFETCH(QString, name);
    QFETCH(QString, source);
    QFETCH(Variant, variant);
    QFETCH(QString, tag);
    Frame frame {0, 0, 6315, 2775};
    frame.name = name;
    frame.source = source;
    QCOMPARE(FramesetWriter::build(makeState(QStringLiteral("Cols"), {frame}), variant),
             singleFrameText(tag));
}

// The rows show that exact halves round to the even whole number: 12.5 gives 12 and 17.5 gives 18.
void TestFramesetWriter::percentages_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<float>("firstSize");
    QTest::addColumn<QString>("openingLine");

    // Exact halves go to the even neighbour, in both directions.
    QTest::newRow("12.5% of the width") << "Cols" << 789.375f << "<FRAMESET COLS=\"12%,88%\">";
    QTest::newRow("17.5% of the width") << "Cols" << 1105.125f << "<FRAMESET COLS=\"18%,82%\">";
    // No single-precision width gives exactly 13.5%; the nearest must still round to 14.
    QTest::newRow("13.5% of the width") << "Cols" << 852.525f << "<FRAMESET COLS=\"14%,86%\">";
    QTest::newRow("12.5% of the height") << "Rows" << 346.875f << " <FRAMESET ROWS=\"12%,88%\">";
    // 319.125 is 11.5% of 2775, which rounds to 12. The other frame is 88.5%, which rounds to 88.
    QTest::newRow("11.5% and 88.5% of the height")
        << "Rows" << 319.125f << " <FRAMESET ROWS=\"12%,88%\">";
    // The sizes of a tag are not made to add up to 100.
    QTest::newRow("thirds") << "Cols" << 2105.0f << "<FRAMESET COLS=\"33%,67%\">";
}

// Splits the screen into two frames at firstSize, either across its width or down its height, and
// checks only the opening FRAMESET line.
void TestFramesetWriter::percentages()
{
    QFETCH(QString, orientation);
    QFETCH(float, firstSize);
    QFETCH(QString, openingLine);
    const bool cols = orientation == QStringLiteral("Cols");
    // The two sizes always add up to the full screen, so the second share is the complement of the
    // first before rounding.
    const float whole = cols ? FrmScreen::Width : FrmScreen::Height;
    QList<Frame> frames;
    if (cols)
        frames = {{0, 0, firstSize, 2775}, {firstSize, 0, whole - firstSize, 2775}};
    else
        frames = {{0, 0, 6315, firstSize}, {0, firstSize, 6315, whole - firstSize}};
    const QString text = FramesetWriter::build(makeState(orientation, frames), Variant::Compile);
    QCOMPARE(text.section(QStringLiteral("\r\n"), 0, 0), openingLine);
}

// The gap may be up to 10 twips either way and the neighbour is still found; 11 twips is too far.
// Across the walk even a quarter twip stops the neighbour from being found.
void TestFramesetWriter::neighbourTolerance_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<float>("gap"); // along the walk, from the expected edge
    QTest::addColumn<float>("crossShift"); // across the walk, must be exactly 0
    QTest::addColumn<bool>("reached");

    // The same five cases run for both orientations, and each row name starts with the
    // orientation.
    for (const char *orientation : {"Cols", "Rows"}) {
        const QByteArray o(orientation);
        const QString text = QString::fromLatin1(orientation);
        QTest::newRow(o + ", 10 twips further") << text << 10.0f << 0.0f << true;
        QTest::newRow(o + ", 10 twips closer") << text << -10.0f << 0.0f << true;
        QTest::newRow(o + ", 11 twips further") << text << 11.0f << 0.0f << false;
        QTest::newRow(o + ", 11 twips closer") << text << -11.0f << 0.0f << false;
        QTest::newRow(o + ", shifted a quarter twip across") << text << 0.0f << 0.25f << false;
    }
}

// Frame 1 is frame 0's only possible neighbour: the next column in a "Cols"
// layout, the next row in a "Rows" layout.
void TestFramesetWriter::neighbourTolerance()
{
    QFETCH(QString, orientation);
    QFETCH(float, gap);
    QFETCH(float, crossShift);
    QFETCH(bool, reached);
    // Frame 0 is 3000 by 1000 at the origin, so the expected edge is x = 3000 for "Cols" and y =
    // 1000 for "Rows".
    Frame first {0, 0, 3000, 1000};
    first.name = QStringLiteral("first");
    Frame second = first;
    second.name = QStringLiteral("second");
    if (orientation == QStringLiteral("Cols")) {
        // A positive gap leaves space between the frames; a negative gap makes them overlap.
        second.left = 3000 + gap;
        second.top = crossShift;
    } else {
        second.top = 1000 + gap;
        second.left = crossShift;
    }
    const QString text
        = FramesetWriter::build(makeState(orientation, {first, second}), Variant::Preview);
    // The first frame is always written. Only the second frame's presence depends on the gap and
    // the shift.
    QVERIFY(text.contains(QStringLiteral("NAME=\"first\"")));
    QCOMPARE(text.contains(QStringLiteral("NAME=\"second\"")), reached);
}

// The fields as the callers see them after the columns builder: the outer tag is
// left in OpeningTag, WalkFrame at the last frame an inner builder wrote.
void TestFramesetWriter::fieldProtocol()
{
    // Runs the columns builder for the Preview variant directly on a new writer instead of going
    // through build().
    const LayoutState state = makeState(QStringLiteral("Cols"), workedExample());
    FramesetWriter writer(state);
    writer.Count_Cols_Preview();
    // OpeningTag keeps its CR LF, unlike the text that build() returns.
    QCOMPARE(writer.OpeningTag, QStringLiteral("<FRAMESET COLS=\"33%,67%\">\r\n"));
    QCOMPARE(writer.WalkFrame, 2);
    // The builder alone produces exactly what build() returns for Preview.
    QCOMPARE(writer.FramesetText, FramesetWriter::build(state, Variant::Preview));

    FramesetWriter rows(state);
    // Count_Rows2, run directly, gives the same text as building the same frames read as rows with
    // Compile.
    rows.Count_Rows2();
    QCOMPARE(rows.FramesetText,
             FramesetWriter::build(makeState(QStringLiteral("Rows"), workedExample()),
                                   Variant::Compile));
}

// Each inner builder starts at the frame held in WalkFrame and moves WalkFrame to the last frame
// it wrote.
void TestFramesetWriter::innerBuildersFromWalkFrame()
{
    const LayoutState state = makeState(QStringLiteral("Cols"), workedExample());
    FramesetWriter column(state);
    // Starting at frame 1, the column builder writes frames 1 and 2 and nothing else.
    column.WalkFrame = 1;
    column.Count_Rows();
    // Inner builders end their text with CR LF, shown by the empty last line of the expectation.
    QCOMPARE(column.FramesetText,
             lines({QStringLiteral(" <FRAMESET ROWS=\"50%,50%\">"),
                    QStringLiteral("  <FRAME SCROLLING=NO NORESIZE SRC=\"head.htm\" NAME=\"top\">"),
                    QStringLiteral("  <FRAME SCROLLING=YES>"), QStringLiteral(" </FRAMESET>"),
                    QString()}));
    QCOMPARE(column.WalkFrame, 2);

    FramesetWriter row(state);
    // WalkFrame is left at its starting value here. The row starts at frame 0 and takes in frame
    // 1, its right neighbour, so WalkFrame ends at 1.
    row.Count_Cols2_Preview();
    QCOMPARE(
        row.FramesetText,
        lines({QStringLiteral("  <FRAMESET COLS=\"33%,67%\">"),
               QStringLiteral("   <FRAME SCROLLING=AUTO SRC=\"File:///C|/web/nav.htm\" "
                              "NAME=\"nav\">"),
               QStringLiteral("   <FRAME SCROLLING=NO NORESIZE SRC=\"head.htm\" NAME=\"top\">"),
               QStringLiteral("  </FRAMESET>"), QString()}));
    QCOMPARE(row.WalkFrame, 1);
}

// A layout made by the editing rules: three rows, the middle one split by Add.
void TestFramesetWriter::editorRowsLayoutWithSplitRow()
{
    // newLayout comes from the fixtures and makes three equal rows.
    LayoutEditor editor;
    newLayout(editor, QStringLiteral("Rows"), 3);
    // mouseDown picks frame 1, the middle row, and addFrameClick splits it, which adds frame 3.
    editor.mouseDown(1, 10, 10);
    editor.addFrameClick();
    QCOMPARE(editor.state().LastFrame, 3);
    const char *names[] = {"a", "b", "c", "d"};
    // Frames are picked one at a time and named a to d, so each NAME in the output shows which
    // frame was written.
    for (int k = 0; k <= 3; ++k) {
        editor.mouseDown(k, 10, 10);
        editor.setNameText(QString::fromLatin1(names[k]));
    }

    // The new frame d is written right after b, inside the middle row's nested COLS frameset, and
    // before row c.
    QCOMPARE(FramesetWriter::build(editor.state(), Variant::Compile),
             lines({
                 QStringLiteral(" <FRAMESET ROWS=\"33%,33%,33%\">"),
                 QStringLiteral("   <FRAME SCROLLING=AUTO NAME=\"a\">"),
                 QStringLiteral("  <FRAMESET COLS=\"50%,50%\">"),
                 QStringLiteral("   <FRAME SCROLLING=AUTO NAME=\"b\">"),
                 QStringLiteral("   <FRAME SCROLLING=AUTO NAME=\"d\">"),
                 QStringLiteral("  </FRAMESET>"),
                 QStringLiteral("   <FRAME SCROLLING=AUTO NAME=\"c\">"),
                 QStringLiteral(" </FRAMESET>"),
             }));
}

// build() keeps nothing between calls, so the same state gives the same text each time.
void TestFramesetWriter::buildTwiceGivesSameText()
{
    const LayoutState state = makeState(QStringLiteral("Cols"), workedExample());
    const QString first = FramesetWriter::build(state, Variant::Compile);
    QCOMPARE(FramesetWriter::build(state, Variant::Compile), first);
    // Unlike the inner builders, the full text does not end in a line break.
    QVERIFY(!first.endsWith(QStringLiteral("\n")));
}

QTEST_GUILESS_MAIN(TestFramesetWriter)
#include "tst_framesetwriter.moc"
