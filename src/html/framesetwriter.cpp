// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/framesetwriter.h"

#include "app/texthelpers.h"
#include "html/textsink.h"
#include "layout/layoutstate.h"

#include <QVector>

#include <algorithm>

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString Quote = QStringLiteral("\"");

// How far a neighbour's edge may lie from the expected edge, inclusive: dragging
// leaves panels a few twips apart.
constexpr float Tolerance = 10.0f;

// Each percentage is appended as "n%,", so chopping the last character removes the trailing comma;
// an empty text stays empty.
QString withoutFinalComma(QString text)
{
    text.chop(1);
    return text;
}

} // namespace

// The state is held by reference, so it must outlive the writer.
FramesetWriter::FramesetWriter(const LayoutState &state, Search search)
    : m_state(state)
    , m_search(search)
{
    startBuild();
}

FramesetWriter::~FramesetWriter() = default;

void FramesetWriter::startBuild()
{
    // One flag per panel, all cleared, and the index is dropped, so the next indexed search
    // rebuilds it from these flags.
    m_written = QVector<bool>(m_state.panels.size(), false);
    m_index.reset();
}

QString FramesetWriter::build(const LayoutState &state, Variant variant, Search search)
{
    QString text;
    TextSink sink(text);
    write(state, variant, sink, search);
    return text;
}

void FramesetWriter::write(const LayoutState &state, Variant variant, TextSink &sink, Search search)
{
    // The text is built from structure() and not from the builders; when there is no panel 0 there
    // are no groups and nothing is written.
    const Structure structure = FramesetWriter::structure(state, search);
    if (structure.groups.isEmpty())
        return;
    // The text the builders make, piece by piece, with their indents: in a
    // "Cols" layout a column's FRAMESET one space in and its frames two, in any
    // other a row's FRAMESET two spaces in and its frames three.
    const bool columns = structure.columns;
    // For shares of 30 and 70 this writes `30%,70%">` followed by CR LF.
    const auto shares = [&sink](const auto &items) {
        bool first = true;
        for (const auto &item : items) {
            if (!first)
                sink << u',';
            sink << item.percent << u'%';
            first = false;
        }
        sink << Quote << u'>' << LineEnd;
    };
    sink << (columns ? QStringLiteral("<FRAMESET COLS=") : QStringLiteral(" <FRAMESET ROWS="))
         << Quote;
    shares(structure.groups);
    const QString indent = columns ? QStringLiteral("  ") : QStringLiteral("   ");
    for (const Group &group : structure.groups) {
        // A group of a single cell writes only its frame tag, with no nested FRAMESET.
        const bool nested = group.cells.size() > 1;
        if (nested) {
            sink << (columns ? QStringLiteral(" <FRAMESET ROWS=")
                             : QStringLiteral("  <FRAMESET COLS="))
                 << Quote;
            shares(group.cells);
        }
        for (const Cell &cell : group.cells)
            sink << indent << frameTag(state, cell.frame, variant);
        if (nested)
            sink << (columns ? QStringLiteral(" </FRAMESET>") : QStringLiteral("  </FRAMESET>"))
                 << LineEnd;
    }
    // The closing tag gets no line end.
    sink << QStringLiteral(" </FRAMESET>");
}

FramesetWriter::Structure FramesetWriter::structure(const LayoutState &state, Search search)
{
    // The builders' walk without their text: each group's first frame and its
    // share, the group's own walk across, then the next group along the outer
    // walk from frame 0.
    Structure result;
    // Any orientation other than exactly "Cols" is laid out as rows.
    result.columns = state.Orientation == QStringLiteral("Cols");
    FramesetWriter writer(state, search);
    if (!writer.hasPanel(0))
        return result;
    const bool columns = result.columns;
    const auto outer = columns ? NeighbourIndex::Direction::Right : NeighbourIndex::Direction::Down;
    const auto inner = columns ? NeighbourIndex::Direction::Down : NeighbourIndex::Direction::Right;
    // along is a group's share in the outer direction, and across is each cell's share in the
    // inner direction.
    const auto along = [&](int k) {
        const FramePanel &p = state.panel(k);
        return columns ? percentOf(p.Width, FrmScreen::Width)
                       : percentOf(p.Height, FrmScreen::Height);
    };
    const auto across = [&](int k) {
        const FramePanel &p = state.panel(k);
        return columns ? percentOf(p.Height, FrmScreen::Height)
                       : percentOf(p.Width, FrmScreen::Width);
    };
    const auto group = [&](int first) {
        // The inner walk runs on the same writer, so the frames it takes are already marked when
        // the outer walk searches for the next group.
        Group g {along(first), {Cell {first, across(first)}}};
        writer.walk(first, inner, [&](int b) { g.cells.append(Cell {b, across(b)}); });
        result.groups.append(std::move(g));
    };
    group(0);
    // group(0) runs first because the outer walk visits only the neighbours it finds and never its
    // own start; each later group is found from the previous group's first frame.
    writer.walk(0, outer, group);
    return result;
}

// Each builder delegates: Cols to outerColumns, Rows2 to outerRows, Rows to innerColumn and Cols2
// to innerRow, each in the Compile or Preview variant.
void FramesetWriter::Count_Cols()
{
    outerColumns(Variant::Compile);
}

void FramesetWriter::Count_Cols_Preview()
{
    outerColumns(Variant::Preview);
}

void FramesetWriter::Count_Rows2()
{
    outerRows(Variant::Compile);
}

void FramesetWriter::Count_Rows2_Preview()
{
    outerRows(Variant::Preview);
}

void FramesetWriter::Count_Rows()
{
    innerColumn(Variant::Compile);
}

void FramesetWriter::Count_Rows_Preview()
{
    innerColumn(Variant::Preview);
}

void FramesetWriter::Count_Cols2()
{
    innerRow(Variant::Compile);
}

void FramesetWriter::Count_Cols2_Preview()
{
    innerRow(Variant::Preview);
}

QString FramesetWriter::sourceValue(const QString &source, Variant variant)
{
    // Only the exact form the browse button writes is a local file next to the page.
    if (variant == Variant::Compile && source.startsWith(QStringLiteral("File:///")))
        return TextHelpers::LastUrlSegment(source);
    return source;
}

QString FramesetWriter::attributeValue(const QString &text)
{
    QString value = text;
    // Only double quotes are escaped, so a"b becomes a&quot;b; ampersands and angle brackets are
    // left as they are.
    return value.replace(u'"', QStringLiteral("&quot;"));
}

void FramesetWriter::outerColumns(Variant variant)
{
    startBuild();
    if (!hasPanel(0))
        return;
    const float whole = FrmScreen::Width;
    OpeningTag = QStringLiteral("<FRAMESET COLS=") + Quote;
    WalkFrame = 0;
    // Each column's share is appended just before that column is written, so the shares stay in
    // the same order as the columns.
    OpeningTag += percent(m_state.panel(0).Width, whole);
    innerColumn(variant);
    // Each column is found from the previous column's top frame, not from WalkFrame,
    // which the inner builder leaves at the column's bottom frame.
    walk(0, NeighbourIndex::Direction::Right, [&](int t) {
        WalkFrame = t;
        OpeningTag += percent(m_state.panel(t).Width, whole);
        innerColumn(variant);
    });
    // For widths of 50 and 50 the opening becomes `<FRAMESET COLS="50%,50%">` with CR LF, and it
    // is placed in front of the columns already collected.
    OpeningTag = withoutFinalComma(OpeningTag) + Quote + QStringLiteral(">") + LineEnd;
    FramesetText = OpeningTag + FramesetText + QStringLiteral(" </FRAMESET>");
}

void FramesetWriter::outerRows(Variant variant)
{
    startBuild();
    if (!hasPanel(0))
        return;
    const float whole = FrmScreen::Height;
    // This is a local rather than OpeningTag because innerRow rebuilds OpeningTag for every row.
    QString opening = QStringLiteral(" <FRAMESET ROWS=") + Quote;
    WalkFrame = 0;
    opening += percent(m_state.panel(0).Height, whole);
    innerRow(variant);
    walk(0, NeighbourIndex::Direction::Down, [&](int t) {
        WalkFrame = t;
        opening += percent(m_state.panel(t).Height, whole);
        innerRow(variant);
    });
    opening = withoutFinalComma(opening) + Quote + QStringLiteral(">") + LineEnd;
    FramesetText = opening + FramesetText + QStringLiteral(" </FRAMESET>");
}

void FramesetWriter::innerColumn(Variant variant)
{
    // A WalkFrame outside the panel list writes nothing.
    if (!hasPanel(WalkFrame))
        return;
    const float whole = FrmScreen::Height;
    const QString indent = QStringLiteral("  ");
    const int start = WalkFrame;
    QString opening = QStringLiteral(" <FRAMESET ROWS=") + Quote;
    opening += percent(m_state.panel(start).Height, whole);
    QString tags = indent + frameTag(m_state, start, variant);
    int count = 1;
    // Each lower neighbour moves WalkFrame on, so afterwards it holds the column's bottom frame.
    walk(start, NeighbourIndex::Direction::Down, [&](int b) {
        WalkFrame = b;
        ++count;
        opening += percent(m_state.panel(b).Height, whole);
        tags += indent + frameTag(m_state, b, variant);
    });
    opening = withoutFinalComma(opening) + Quote + QStringLiteral(">") + LineEnd;
    // For frames of 30 and 70 the column becomes ` <FRAMESET ROWS="30%,70%">` with CR LF, then
    // both tags indented by two spaces, then ` </FRAMESET>` with CR LF; a single frame writes only
    // its tag.
    if (count == 1)
        FramesetText += tags;
    else
        FramesetText += opening + tags + QStringLiteral(" </FRAMESET>") + LineEnd;
}

void FramesetWriter::innerRow(Variant variant)
{
    if (!hasPanel(WalkFrame))
        return;
    const float whole = FrmScreen::Width;
    const QString indent = QStringLiteral("   ");
    const int start = WalkFrame;
    // OpeningTag is rebuilt here for every row, which is why outerRows keeps its own opening text.
    OpeningTag = QStringLiteral("  <FRAMESET COLS=") + Quote;
    OpeningTag += percent(m_state.panel(start).Width, whole);
    QString tags = indent + frameTag(m_state, start, variant);
    int count = 1;
    walk(start, NeighbourIndex::Direction::Right, [&](int b) {
        WalkFrame = b;
        ++count;
        OpeningTag += percent(m_state.panel(b).Width, whole);
        tags += indent + frameTag(m_state, b, variant);
    });
    OpeningTag = withoutFinalComma(OpeningTag) + Quote + QStringLiteral(">") + LineEnd;
    if (count == 1)
        FramesetText += tags;
    else
        FramesetText += OpeningTag + tags + QStringLiteral("  </FRAMESET>") + LineEnd;
}

QString FramesetWriter::frameTag(const LayoutState &state, int k, Variant variant)
{
    // QList::value gives an empty string for an index past the list, so a frame without attributes
    // still gets a tag.
    QString tag = QStringLiteral("<FRAME ") + state.FrameAttributes.value(k);

    const QString source = state.FrameSources.value(k);
    // A source is written only when it has a character other than a space; it is mapped by
    // sourceValue first and its quotes are escaped after that.
    if (hasSource(source))
        tag += QStringLiteral(" SRC=") + Quote + attributeValue(sourceValue(source, variant))
            + Quote;

    const QString name = state.FrameNames.value(k);
    if (hasName(name))
        tag += QStringLiteral(" NAME=") + Quote + attributeValue(name) + Quote;

    // With attributes "SCROLLING=NO", the source "a.htm" and the name "main" the tag reads `<FRAME
    // SCROLLING=NO SRC="a.htm" NAME="main">` with CR LF.
    return tag + QStringLiteral(">") + LineEnd;
}

bool FramesetWriter::hasName(const QString &name)
{
    // Only an empty name or a single space counts as no name; two spaces are written as a name,
    // whereas hasSource rejects any text made only of spaces.
    return !name.isEmpty() && name != QStringLiteral(" ");
}

bool FramesetWriter::hasSource(const QString &source)
{
    return std::any_of(source.cbegin(), source.cend(), [](QChar c) { return c != u' '; });
}

QString FramesetWriter::percent(float size, float whole) const
{
    // The share is followed by "%,", as in "25%,"; the callers chop the last comma off.
    return QString::number(percentOf(size, whole)) + QStringLiteral("%,");
}

bool FramesetWriter::isRightNeighbour(int a, int b) const
{
    const FramePanel &from = m_state.panel(a);
    const FramePanel &to = m_state.panel(b);
    const float edge = from.Left + from.Width;
    // The tops must be exactly equal, and the left edge may lie within 10 twips either way of the
    // right edge: from Left 100 and Width 200, any Left from 290 to 310 qualifies.
    return to.Top == from.Top && to.Left >= edge - Tolerance && to.Left <= edge + Tolerance;
}

bool FramesetWriter::isLowerNeighbour(int a, int b) const
{
    const FramePanel &from = m_state.panel(a);
    const FramePanel &to = m_state.panel(b);
    const float edge = from.Top + from.Height;
    // The same test downward: the left edges must be exactly equal, and the top may lie within 10
    // twips of the bottom edge.
    return to.Left == from.Left && to.Top >= edge - Tolerance && to.Top <= edge + Tolerance;
}

bool FramesetWriter::hasPanel(int k) const
{
    return k >= 0 && k < m_state.panels.size();
}

int FramesetWriter::lastCandidate() const
{
    // The lower of LastFrame and the last panel index, so a search never reads past the panel
    // list; a LastFrame below 0 leaves nothing to search.
    return std::min<int>(m_state.LastFrame, static_cast<int>(m_state.panels.size()) - 1);
}

void FramesetWriter::take(int k)
{
    // The flag is set only for an index inside the list, and the index is told as well once it has
    // been built.
    if (k >= 0 && k < m_written.size())
        m_written[k] = true;
    if (m_index)
        m_index->take(k);
}

int FramesetWriter::nextNeighbour(NeighbourIndex::Direction direction, int from, int after)
{
    const int last = lastCandidate();
    if (m_search == Search::Indexed) {
        if (!m_index) {
            // The index is built on the first indexed search and is then told which frames are
            // already taken, so it agrees with the flags the linear search reads.
            m_index = std::make_unique<NeighbourIndex>(m_state, last, Tolerance);
            for (int k = 0; k < m_written.size(); ++k) {
                if (m_written[k])
                    m_index->take(k);
            }
        }
        return m_index->next(direction, from, after);
    }
    const bool right = direction == NeighbourIndex::Direction::Right;
    // Frame 0 is never returned, and after + 1 skips the frames this pass has already gone past;
    // the first untaken frame that qualifies wins, otherwise -1.
    for (int b = std::max(after + 1, 1); b <= last; ++b) {
        if (!m_written[b] && (right ? isRightNeighbour(from, b) : isLowerNeighbour(from, b)))
            return b;
    }
    return -1;
}

// Each search runs over the frame numbers in ascending order and continues
// from the frame it took with that frame as the new start; a pass that found
// something is followed by another from the lowest number.
void FramesetWriter::walk(int start, NeighbourIndex::Direction direction,
                          const std::function<void(int)> &visit)
{
    // The start is marked first so that no search returns it as its own neighbour.
    take(start);
    int current = start;
    bool found = true;
    while (found) {
        found = false;
        // In the linear search, a pass from 0 that finds 3 next looks only above 3, so a frame 2
        // lying beside 3 waits for the next pass, which starts again from frame 1.
        int after = 0;
        for (int b = nextNeighbour(direction, current, after); b >= 0;
             b = nextNeighbour(direction, current, after)) {
            // Taken before the visit: an outer walk's visit runs an inner walk,
            // which must not write this frame again.
            take(b);
            current = b;
            found = true;
            visit(b);
            // The next search in this pass looks only at frames numbered above the one just taken.
            after = b;
        }
    }
}
