// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/layouteditor.h"

#include <QString>

// A shown panel at a place in twips, as a layout file's frame is.
inline FramePanel shownPanel(float left, float top, float width, float height)
{
    FramePanel p;
    p.Left = left;
    p.Top = top;
    p.Width = width;
    p.Height = height;
    p.Visible = true;
    return p;
}

// A new layout as the New command makes it: the dialog's choice (the chosen
// orientation's count only), then the creation sequence.
inline void newLayout(LayoutEditor &editor, const QString &orientation, int count)
{
    LayoutState &s = editor.state();
    s.DialogCancelled = false;
    s.Orientation = orientation;
    if (orientation == QLatin1String("Cols"))
        s.ColumnCount = qint16(count);
    else
        s.RowCount = qint16(count);
    editor.createLayout();
}
