// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/layouteditor.h"

// Frame k sits in line k / PerLine at cell k % PerLine; for example, 2 * PerLine + 5 = 29 is the
// sixth frame of the third line.
inline constexpr int Lines = 5;
inline constexpr int PerLine = 12;

// Five columns (or rows) of twelve frames, numbered from the top (left) of
// each line as the editor numbers them.
inline void buildGrid(LayoutEditor &editor, bool columns)
{
    LayoutState &s = editor.state();
    s.Orientation = columns ? QStringLiteral("Cols") : QStringLiteral("Rows");
    // Only the count for the chosen orientation is set, and the other is zero, so the layout has
    // either columns or rows and never both.
    s.ColumnCount = columns ? Lines : 0;
    s.RowCount = columns ? 0 : Lines;
    const int count = Lines * PerLine;
    s.LastFrame = count - 1;
    s.CurrentFrame = 0;
    s.FrameAttributes = QStringList(count, QStringLiteral("SCROLLING=AUTO"));
    s.FrameOptions = QStringList(count, QStringLiteral("14"));
    s.FrameNames = QStringList(count, QString());
    s.FrameSources = QStringList(count, QString());
    s.panels.resize(count);
    // Each line takes an equal share of the screen across the lines, and each cell takes an equal
    // share along them, so the lines tile the whole screen.
    const float lineSize = (columns ? FrmScreen::Width : FrmScreen::Height) / Lines;
    const float cellSize = (columns ? FrmScreen::Height : FrmScreen::Width) / PerLine;
    for (int line = 0; line < Lines; ++line) {
        for (int cell = 0; cell < PerLine; ++cell) {
            FramePanel &p = s.panels[line * PerLine + cell];
            p.Visible = true;
            if (columns) {
                p.Left = line * lineSize;
                p.Width = lineSize;
                p.Top = cell * cellSize;
                p.Height = cellSize;
            } else {
                p.Top = line * lineSize;
                p.Height = lineSize;
                p.Left = cell * cellSize;
                p.Width = cellSize;
            }
        }
    }
}
