// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/neighbourindex.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

struct LayoutState;

// Writes the FRAMESET mark-up of a layout by walking its panel geometry: an outer
// level in the layout's orientation and one nested level across it. Frames the
// walk cannot reach are left out. The compile variant shortens local file
// addresses to bare file names; the preview variant writes sources unchanged.
//
// The builders follow the main window's calling protocol: reset the three fields,
// call an outer builder, read FramesetText. build() does all of that.
//
// Each frame is written at most once per build (from the start of an outer
// builder): a walk never takes a frame that an earlier walk of the same build
// wrote. In a layout the editor makes no walk ever meets such a frame, but a
// file can pile frames on one spot, and every walk would write them all again.
class TextSink;

class FramesetWriter
{
public:
    enum class Variant { Compile, Preview };
    // How a walk finds the next neighbour: through an index, or by scanning the
    // frames in ascending number as the rule is stated (kept as the reference).
    enum class Search { Indexed, Scan };

    explicit FramesetWriter(const LayoutState &state, Search search = Search::Indexed);
    ~FramesetWriter();

    // The text being built; builders append, the outer one finally prepends its tag.
    QString FramesetText;
    // First frame of the column or row an inner builder writes; left at its last frame.
    int WalkFrame = 0;
    // Opening tag under construction, shared by Count_Cols and Count_Cols2.
    QString OpeningTag;

    // Outer builders: columns for "Cols" layouts, rows for every other one.
    void Count_Cols();
    void Count_Cols_Preview();
    void Count_Rows2();
    void Count_Rows2_Preview();
    // Inner builders: the frames of one column (Count_Rows) or row (Count_Cols2),
    // starting at WalkFrame.
    void Count_Rows();
    void Count_Rows_Preview();
    void Count_Cols2();
    void Count_Cols2_Preview();

    // The finished block for the layout: the text the columns builder writes when
    // Orientation is exactly "Cols", otherwise the rows builder's, after the
    // fields are reset.
    static QString build(const LayoutState &state, Variant variant,
                         Search search = Search::Indexed);
    // The same text, into a sink: the walk runs first (it needs no text), then
    // each tag goes out as it is made, so the block is never held whole, nor
    // copied to put the outer tag in front.
    static void write(const LayoutState &state, Variant variant, TextSink &sink,
                      Search search = Search::Indexed);

    // What a build writes, as data: the outer groups (the columns of a "Cols"
    // layout, the rows of any other) in order, each with its percentage and its
    // frames with theirs across the group. Other page writers lay the same
    // frames out in the same shares from it.
    struct Cell
    {
        int frame = 0;
        int percent = 0;
    };
    struct Group
    {
        int percent = 0;
        QVector<Cell> cells;
    };
    struct Structure
    {
        bool columns = true;
        QVector<Group> groups;
    };
    static Structure structure(const LayoutState &state, Search search = Search::Indexed);

    // The SRC value of one frame as the variant writes it.
    static QString sourceValue(const QString &source, Variant variant);
    // A frame's name and source are written only when they hold something: a
    // name of one blank is no name, a source of blanks is no source.
    static bool hasName(const QString &name);
    static bool hasSource(const QString &source);
    // A name or source as an attribute value: a double quote would end the
    // attribute, so it is written as the entity; nothing else changes.
    static QString attributeValue(const QString &text);

private:
    void outerColumns(Variant variant);
    void outerRows(Variant variant);
    void innerColumn(Variant variant);
    void innerRow(Variant variant);

    static QString frameTag(const LayoutState &state, int k, Variant variant);
    QString percent(float size, float whole) const;
    bool isRightNeighbour(int a, int b) const;
    bool isLowerNeighbour(int a, int b) const;
    // The lowest-numbered frame above `after` that neighbours `from` in the
    // direction and is not written yet, or -1.
    int nextNeighbour(NeighbourIndex::Direction direction, int from, int after);
    // Visits every frame reached from start, in walk order, marking each written.
    void walk(int start, NeighbourIndex::Direction direction,
              const std::function<void(int)> &visit);
    void take(int k);
    // Forgets what the previous build wrote.
    void startBuild();
    bool hasPanel(int k) const;
    int lastCandidate() const;

    const LayoutState &m_state;
    const Search m_search;
    QVector<bool> m_written;
    std::unique_ptr<NeighbourIndex> m_index; // made on first use in a build
};
