// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/framesetwriter.h"

#include "app/texthelpers.h"
#include "layout/layoutstate.h"

#include <QVector>

#include <algorithm>

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString Quote = QStringLiteral("\"");

// How far a neighbour's edge may lie from the expected edge, inclusive: dragging
// leaves panels a few twips apart.
constexpr float Tolerance = 10.0f;

QString withoutFinalComma(QString text)
{
    text.chop(1);
    return text;
}

} // namespace

FramesetWriter::FramesetWriter(const LayoutState &state, Search search)
    : m_state(state)
    , m_search(search)
{
    startBuild();
}

FramesetWriter::~FramesetWriter() = default;

void FramesetWriter::startBuild()
{
    m_written = QVector<bool>(m_state.panels.size(), false);
    m_index.reset();
}

QString FramesetWriter::build(const LayoutState &state, Variant variant, Search search)
{
    FramesetWriter writer(state, search);
    writer.WalkFrame = 0;
    writer.OpeningTag.clear();
    writer.FramesetText.clear();
    if (state.Orientation == QStringLiteral("Cols"))
        writer.outerColumns(variant);
    else
        writer.outerRows(variant);
    return writer.FramesetText;
}

FramesetWriter::Structure FramesetWriter::structure(const LayoutState &state, Search search)
{
    Structure result;
    result.columns = state.Orientation == QStringLiteral("Cols");
    FramesetWriter writer(state, search);
    writer.m_structure = &result;
    if (result.columns)
        writer.outerColumns(Variant::Preview);
    else
        writer.outerRows(Variant::Preview);
    return result;
}

void FramesetWriter::recordGroup(float size, float whole)
{
    if (m_structure)
        m_structure->groups.append(Group {percentOf(size, whole), {}});
}

void FramesetWriter::recordCell(int k, float size, float whole)
{
    if (m_structure && !m_structure->groups.isEmpty())
        m_structure->groups.last().cells.append(Cell {k, percentOf(size, whole)});
}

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
    OpeningTag += percent(m_state.panel(0).Width, whole);
    recordGroup(m_state.panel(0).Width, whole);
    innerColumn(variant);
    // Each column is found from the previous column's top frame, not from WalkFrame,
    // which the inner builder leaves at the column's bottom frame.
    walk(0, NeighbourIndex::Direction::Right, [&](int t) {
        WalkFrame = t;
        OpeningTag += percent(m_state.panel(t).Width, whole);
        recordGroup(m_state.panel(t).Width, whole);
        innerColumn(variant);
    });
    OpeningTag = withoutFinalComma(OpeningTag) + Quote + QStringLiteral(">") + LineEnd;
    FramesetText = OpeningTag + FramesetText + QStringLiteral(" </FRAMESET>");
}

void FramesetWriter::outerRows(Variant variant)
{
    startBuild();
    if (!hasPanel(0))
        return;
    const float whole = FrmScreen::Height;
    QString opening = QStringLiteral(" <FRAMESET ROWS=") + Quote;
    WalkFrame = 0;
    opening += percent(m_state.panel(0).Height, whole);
    recordGroup(m_state.panel(0).Height, whole);
    innerRow(variant);
    walk(0, NeighbourIndex::Direction::Down, [&](int t) {
        WalkFrame = t;
        opening += percent(m_state.panel(t).Height, whole);
        recordGroup(m_state.panel(t).Height, whole);
        innerRow(variant);
    });
    opening = withoutFinalComma(opening) + Quote + QStringLiteral(">") + LineEnd;
    FramesetText = opening + FramesetText + QStringLiteral(" </FRAMESET>");
}

void FramesetWriter::innerColumn(Variant variant)
{
    if (!hasPanel(WalkFrame))
        return;
    const float whole = FrmScreen::Height;
    const QString indent = QStringLiteral("  ");
    const int start = WalkFrame;
    QString opening = QStringLiteral(" <FRAMESET ROWS=") + Quote;
    opening += percent(m_state.panel(start).Height, whole);
    recordCell(start, m_state.panel(start).Height, whole);
    QString tags = indent + frameTag(start, variant);
    int count = 1;
    walk(start, NeighbourIndex::Direction::Down, [&](int b) {
        WalkFrame = b;
        ++count;
        opening += percent(m_state.panel(b).Height, whole);
        recordCell(b, m_state.panel(b).Height, whole);
        tags += indent + frameTag(b, variant);
    });
    opening = withoutFinalComma(opening) + Quote + QStringLiteral(">") + LineEnd;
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
    OpeningTag = QStringLiteral("  <FRAMESET COLS=") + Quote;
    OpeningTag += percent(m_state.panel(start).Width, whole);
    recordCell(start, m_state.panel(start).Width, whole);
    QString tags = indent + frameTag(start, variant);
    int count = 1;
    walk(start, NeighbourIndex::Direction::Right, [&](int b) {
        WalkFrame = b;
        ++count;
        OpeningTag += percent(m_state.panel(b).Width, whole);
        recordCell(b, m_state.panel(b).Width, whole);
        tags += indent + frameTag(b, variant);
    });
    OpeningTag = withoutFinalComma(OpeningTag) + Quote + QStringLiteral(">") + LineEnd;
    if (count == 1)
        FramesetText += tags;
    else
        FramesetText += OpeningTag + tags + QStringLiteral("  </FRAMESET>") + LineEnd;
}

QString FramesetWriter::frameTag(int k, Variant variant) const
{
    QString tag = QStringLiteral("<FRAME ") + m_state.FrameAttributes.value(k);

    const QString source = m_state.FrameSources.value(k);
    qsizetype firstNonSpace = 0;
    while (firstNonSpace < source.size() && source.at(firstNonSpace) == u' ')
        ++firstNonSpace;
    if (firstNonSpace < source.size())
        tag += QStringLiteral(" SRC=") + Quote + attributeValue(sourceValue(source, variant))
            + Quote;

    const QString name = m_state.FrameNames.value(k);
    if (!name.isEmpty() && name != QStringLiteral(" "))
        tag += QStringLiteral(" NAME=") + Quote + attributeValue(name) + Quote;

    return tag + QStringLiteral(">") + LineEnd;
}

QString FramesetWriter::percent(float size, float whole) const
{
    return QString::number(percentOf(size, whole)) + QStringLiteral("%,");
}

bool FramesetWriter::isRightNeighbour(int a, int b) const
{
    const FramePanel &from = m_state.panel(a);
    const FramePanel &to = m_state.panel(b);
    const float edge = from.Left + from.Width;
    return to.Top == from.Top && to.Left >= edge - Tolerance && to.Left <= edge + Tolerance;
}

bool FramesetWriter::isLowerNeighbour(int a, int b) const
{
    const FramePanel &from = m_state.panel(a);
    const FramePanel &to = m_state.panel(b);
    const float edge = from.Top + from.Height;
    return to.Left == from.Left && to.Top >= edge - Tolerance && to.Top <= edge + Tolerance;
}

bool FramesetWriter::hasPanel(int k) const
{
    return k >= 0 && k < m_state.panels.size();
}

int FramesetWriter::lastCandidate() const
{
    return std::min<int>(m_state.LastFrame, static_cast<int>(m_state.panels.size()) - 1);
}

void FramesetWriter::take(int k)
{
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
            m_index = std::make_unique<NeighbourIndex>(m_state, last, Tolerance);
            for (int k = 0; k < m_written.size(); ++k) {
                if (m_written[k])
                    m_index->take(k);
            }
        }
        return m_index->next(direction, from, after);
    }
    const bool right = direction == NeighbourIndex::Direction::Right;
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
    take(start);
    int current = start;
    bool found = true;
    while (found) {
        found = false;
        int after = 0;
        for (int b = nextNeighbour(direction, current, after); b >= 0;
             b = nextNeighbour(direction, current, after)) {
            // Taken before the visit: an outer walk's visit runs an inner walk,
            // which must not write this frame again.
            take(b);
            current = b;
            found = true;
            visit(b);
            after = b;
        }
    }
}
