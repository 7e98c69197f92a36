// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class LayoutEditor;
struct FramePanel;

// Border dragging and hit testing on the frame panels: one call per panel
// mouse event. Positions are twips relative to the panel that sent the event;
// the drag always acts on the current frame. All state lives in the editor's
// DragState, so the steps below take no arguments and can be driven one by one.
//
// Every step checks the sizes it would produce before it changes anything and
// refuses the whole movement when a frame would end below its limit, so the
// frames keep tiling the drawing area whatever the pointer does.
class BorderDrag
{
public:
    static constexpr float EdgeZone = 100; // depth of a border zone inside a panel
    static constexpr float MinWidth = 500; // no drag makes a frame narrower
    static constexpr float MinHeight = 250; // no drag makes a frame lower
    static constexpr float SideSlack = 10; // left/right neighbours: edges within this
    static constexpr float RowSlack = 7; // rows above/below: edges within this
    static constexpr int LeftButton = 1;

    explicit BorderDrag(LayoutEditor &editor);

    // Panel events. mouseMove runs the whole loop: lists, hover test, one step.
    void mouseMove(int n, int button, float x, float y);
    void mouseUp();

    // Neighbour lists of the current frame ("Cols").
    void Frames_To_Right();
    void Frames_To_Left();
    void Frames_Below();
    void Frames_Above();
    // Neighbour lists of the current frame ("Rows").
    void Row_Frames_To_Right();
    void Row_Frames_To_Left();
    void Row_Frames_Below();
    void Row_Frames_Above();
    void Row_Frames_Equal_Top();

    // Hover test: pointer shape, and the start of a drag when the left button is down.
    void Is_Mouse_Down_Over_ColFrame();
    void Is_Mouse_Down_Over_RowFrame();
    void Which_Edge();

    // One drag step each.
    void Move_Left_line();
    void Move_Right_line();
    void Move_Up();
    void Move_Down();
    void Move_Left_Row_Line();
    void Move_Right_Row_Line();
    void Move_Row_up();
    void Move_Row_Down();

private:
    enum class Axis { Horizontal, Vertical };

    int frameCount() const;
    FramePanel &panel(int k);
    FramePanel &current();
    bool hasCurrent() const;
    template<typename Rule> void collect(QList<int> &list, Rule rule);
    float localX() const;
    float localY() const;
    void startDrag(Axis border);
    void runStep(bool columns);
    void moveLeftBorder(bool columns);
    void moveRightBorder(bool columns);
    void moveTopBorder(bool columns);
    void moveBottomBorder(bool columns);
    int nearestBelow() const;
    int nearestAbove() const;

    LayoutEditor &m_editor;
};
