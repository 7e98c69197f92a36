// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/layoutstate.h"
#include "layoutfixtures.h"

// Three frames in two columns, the second column split: the layout behind the
// fixtures worked.pcw and worked.compile.txt.
inline LayoutState workedExample()
{
    LayoutState s;
    s.Orientation = QStringLiteral("Cols");
    s.ColumnCount = 2;
    s.LastFrame = 2;
    s.CurrentFrame = 2;
    s.FrameAttributes = {QStringLiteral("SCROLLING=AUTO"), QStringLiteral("SCROLLING=NO NORESIZE"),
                         QStringLiteral("SCROLLING=YES")};
    // Options are kept as text and written as they stand: "14" and "24" appear in the frame lines
    // held in worked.pcw.
    s.FrameOptions = {QStringLiteral("14"), QStringLiteral("35"), QStringLiteral("24")};
    s.FrameNames = {QStringLiteral("nav"), QStringLiteral("top"), QString()};
    s.FrameSources
        = {QStringLiteral("File:///C|/web/nav.htm"), QStringLiteral("head.htm"), QString()};
    // Each row of four numbers is passed to shownPanel in the order written here.
    const float geometry[3][4]
        = {{0, 0, 2105, 2775}, {2105, 0, 4210, 1380}, {2105, 1380, 4210, 1395}};
    // Cleared first, so panels holds exactly these three whatever a default LayoutState starts
    // with.
    s.panels.clear();
    for (const auto &g : geometry)
        s.panels.append(shownPanel(g[0], g[1], g[2], g[3]));
    s.panels[2].Appearance = 6;
    return s;
}
