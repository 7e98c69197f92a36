// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Border-drag state shared by selection (which remembers the press position)
// and the drag steps.
struct DragState
{
    bool Dragging = false;
    float PointerX = 0;
    float PointerY = 0;
    qint16 LastX = 0;
    qint16 LastY = 0;
    qint16 PressedButton = 0;
    int HoverFrame = 0;
    bool OnLeftEdge = false;
    bool OnRightEdge = false;
    bool OnTopEdge = false;
    bool OnBottomEdge = false;
    int PointerShape = 1; // 1 arrow, 7 north-south sizing, 9 west-east sizing

    void clearFlags()
    {
        Dragging = false;
        OnLeftEdge = OnRightEdge = OnTopEdge = OnBottomEdge = false;
    }
};
