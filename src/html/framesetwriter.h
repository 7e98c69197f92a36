// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

struct LayoutState;

// Writes the FRAMESET mark-up of a layout by walking its panel geometry: an outer
// level in the layout's orientation and one nested level across it. Frames the
// walk cannot reach are left out. The compile variant shortens local file
// addresses to bare file names; the preview variant writes sources unchanged.
//
// The builders follow the main window's calling protocol: reset the three fields,
// call an outer builder, read FramesetText. build() does all of that.
class FramesetWriter
{
public:
    enum class Variant { Compile, Preview };

    explicit FramesetWriter(const LayoutState &state);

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

    // The finished block for the layout: fields reset, the columns builder exactly
    // when Orientation is "Cols", otherwise the rows builder.
    static QString build(const LayoutState &state, Variant variant);

    // The SRC value of one frame as the variant writes it.
    static QString sourceValue(const QString &source, Variant variant);

private:
    void outerColumns(Variant variant);
    void outerRows(Variant variant);
    void innerColumn(Variant variant);
    void innerRow(Variant variant);

    QString frameTag(int k, Variant variant) const;
    QString percent(float size, float whole) const;
    bool isRightNeighbour(int a, int b) const;
    bool isLowerNeighbour(int a, int b) const;
    // Visits every frame reached from start, in walk order.
    void walk(int start, bool (FramesetWriter::*isNeighbour)(int, int) const,
              const std::function<void(int)> &visit) const;
    bool hasPanel(int k) const;
    int lastCandidate() const;

    const LayoutState &m_state;
};
