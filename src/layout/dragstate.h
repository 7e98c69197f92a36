// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

// Border-drag state shared by selection (which remembers the press position)
// and the drag steps.
struct DragState
{
    bool Dragging = false;
    float PointerX = 0; // latest move event, relative to the panel that sent it
    float PointerY = 0;
    qint16 LastX = 0;
    qint16 LastY = 0;
    qint16 PressedButton = 0;
    int HoverFrame = 0;
    qint16 EdgeZoneX = 100; // depth of the border zone inside a panel, twips
    qint16 EdgeZoneY = 100;
    bool OnLeftEdge = false;
    bool OnRightEdge = false;
    bool OnTopEdge = false;
    bool OnBottomEdge = false;
    int PointerShape = 1; // 1 arrow, 7 north-south sizing, 9 west-east sizing

    // Frames touching the current frame, rebuilt on every move event, in
    // ascending frame number. An empty list means "no such neighbour"; the
    // lists keep their capacity so a move event does not allocate.
    QList<int> LeftList;
    QList<int> RightList;
    QList<int> AboveList;
    QList<int> BelowList;
    QList<int> RowMateList;

    void clearFlags()
    {
        Dragging = false;
        OnLeftEdge = OnRightEdge = OnTopEdge = OnBottomEdge = false;
    }

    void resetLists()
    {
        LeftList.clear();
        RightList.clear();
        AboveList.clear();
        BelowList.clear();
        RowMateList.clear();
    }
};
