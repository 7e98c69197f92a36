// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/borderdrag.h"

#include "layout/layouteditor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace {

const QString Cols = QStringLiteral("Cols");
const QString Rows = QStringLiteral("Rows");

// Size checks compare the whole-twip value, halves to even.
bool roundsBelow(float value, float limit)
{
    return std::nearbyint(value) < limit;
}

bool roundsAtMost(float value, float limit)
{
    return std::nearbyint(value) <= limit;
}

// A remembered pointer position; a pointer far outside the window must not
// wrap around the 16-bit range into a position on the other side.
qint16 toShort(float value)
{
    const float r = std::nearbyint(value);
    return static_cast<qint16>(std::clamp(r, float(std::numeric_limits<qint16>::min()),
                                          float(std::numeric_limits<qint16>::max())));
}

// Last line of defence for layouts whose frames do not tile exactly (a file
// written elsewhere): a neighbour that would shrink below its limit refuses the
// step even when the first neighbour's check passed. On a tiled layout this
// never fires before the ordinary check does.
bool shrinksBelow(float before, float after, float limit)
{
    return after < before && after < limit - 0.51f;
}

bool within(float value, float target, float slack)
{
    return value >= target - slack && value <= target + slack;
}

} // namespace

BorderDrag::BorderDrag(LayoutEditor &editor)
    : m_editor(editor)
{
}

int BorderDrag::frameCount() const
{
    const LayoutState &s = m_editor.state();
    return std::min<int>(s.LastFrame + 1, s.panels.size());
}

FramePanel &BorderDrag::panel(int k)
{
    return m_editor.state().panels[k];
}

bool BorderDrag::hasCurrent() const
{
    const int c = m_editor.state().CurrentFrame;
    return c >= 0 && c < frameCount();
}

FramePanel &BorderDrag::current()
{
    return panel(m_editor.state().CurrentFrame);
}

// The pointer relative to the current frame. Events normally come from the
// pressed panel itself; one from another panel is translated rather than
// misread as a position inside the current frame.
float BorderDrag::localX() const
{
    const DragState &d = m_editor.drag();
    const LayoutState &s = m_editor.state();
    if (d.HoverFrame == s.CurrentFrame || d.HoverFrame < 0 || d.HoverFrame >= frameCount())
        return d.PointerX;
    return d.PointerX + s.panels[d.HoverFrame].Left - s.panels[s.CurrentFrame].Left;
}

float BorderDrag::localY() const
{
    const DragState &d = m_editor.drag();
    const LayoutState &s = m_editor.state();
    if (d.HoverFrame == s.CurrentFrame || d.HoverFrame < 0 || d.HoverFrame >= frameCount())
        return d.PointerY;
    return d.PointerY + s.panels[d.HoverFrame].Top - s.panels[s.CurrentFrame].Top;
}

void BorderDrag::mouseMove(int n, int button, float x, float y)
{
    const LayoutState &s = m_editor.state();
    // Every orientation but "Cols" takes the rows' rules, as the writer does.
    const bool columns = s.Orientation == Cols;
    if (n < 0 || n >= frameCount() || !hasCurrent())
        return;
    if (!s.panels[n].Visible)
        return; // no layout yet
    if (!std::isfinite(x) || !std::isfinite(y))
        return;

    DragState &d = m_editor.drag();
    d.resetLists();
    d.HoverFrame = n;
    d.PointerX = x;
    d.PointerY = y;
    d.PressedButton = static_cast<qint16>(std::clamp(button, 0, 0x7fff));

    // A move without the left button means the release got lost (it happened
    // outside the window, or a dialog swallowed it): the drag is over.
    if (d.Dragging && !(button & LeftButton))
        mouseUp();

    if (columns) {
        Frames_To_Right();
        Frames_To_Left();
        Frames_Below();
        Frames_Above();
    } else {
        Row_Frames_To_Right();
        Row_Frames_To_Left();
        Row_Frames_Below();
        Row_Frames_Above();
        Row_Frames_Equal_Top();
    }

    if (!d.Dragging) {
        if (columns)
            Is_Mouse_Down_Over_ColFrame();
        else
            Is_Mouse_Down_Over_RowFrame();
    }
    if (d.Dragging)
        runStep(columns);
}

void BorderDrag::mouseUp()
{
    m_editor.drag().Dragging = false;
    m_editor.Get_FrameData();
}

void BorderDrag::runStep(bool columns)
{
    const DragState &d = m_editor.drag();
    const FramePanel &c = current();
    if (d.OnLeftEdge && c.Left > 0)
        columns ? Move_Left_line() : Move_Left_Row_Line();
    else if (d.OnRightEdge && c.Left + c.Width < FrmScreen::Width)
        columns ? Move_Right_line() : Move_Right_Row_Line();
    else if (d.OnTopEdge && c.Top > 0)
        columns ? Move_Up() : Move_Row_up();
    else if (d.OnBottomEdge && c.Top + c.Height < FrmScreen::Height)
        columns ? Move_Down() : Move_Row_Down();
}

// Neighbour lists ---------------------------------------------------------

// Every list is rebuilt the same way: the frames other than the current one,
// in ascending number, that satisfy the list's rule against the current frame.
template<typename Rule> void BorderDrag::collect(QList<int> &list, Rule rule)
{
    list.clear();
    if (!hasCurrent())
        return;
    const int cn = m_editor.state().CurrentFrame;
    // Read-only access: this runs on every mouse move, for every frame.
    const QVector<FramePanel> &panels = std::as_const(m_editor.state().panels);
    const FramePanel &c = panels[cn];
    const int count = frameCount();
    for (int k = 0; k < count; ++k) {
        if (k != cn && rule(panels[k], c))
            list.append(k);
    }
}

void BorderDrag::Frames_To_Right()
{
    collect(m_editor.drag().RightList, [](const FramePanel &p, const FramePanel &c) {
        return within(p.Left, c.Left + c.Width, SideSlack);
    });
}

void BorderDrag::Frames_To_Left()
{
    collect(m_editor.drag().LeftList, [](const FramePanel &p, const FramePanel &c) {
        return within(p.Left + p.Width, c.Left, SideSlack);
    });
}

void BorderDrag::Frames_Below()
{
    collect(m_editor.drag().BelowList, [](const FramePanel &p, const FramePanel &c) {
        return p.Top > c.Top && p.Left == c.Left;
    });
}

void BorderDrag::Frames_Above()
{
    collect(m_editor.drag().AboveList, [](const FramePanel &p, const FramePanel &c) {
        return p.Top < c.Top && p.Left == c.Left;
    });
}

void BorderDrag::Row_Frames_To_Right()
{
    collect(m_editor.drag().RightList, [](const FramePanel &p, const FramePanel &c) {
        return within(p.Left, c.Left + c.Width, SideSlack) && p.Top == c.Top;
    });
}

void BorderDrag::Row_Frames_To_Left()
{
    collect(m_editor.drag().LeftList, [](const FramePanel &p, const FramePanel &c) {
        return within(p.Left + p.Width, c.Left, SideSlack) && p.Top == c.Top;
    });
}

void BorderDrag::Row_Frames_Below()
{
    collect(m_editor.drag().BelowList, [](const FramePanel &p, const FramePanel &c) {
        return within(p.Top, c.Top + c.Height, RowSlack);
    });
}

void BorderDrag::Row_Frames_Above()
{
    collect(m_editor.drag().AboveList, [](const FramePanel &p, const FramePanel &c) {
        return within(p.Top + p.Height, c.Top, RowSlack);
    });
}

void BorderDrag::Row_Frames_Equal_Top()
{
    collect(m_editor.drag().RowMateList,
            [](const FramePanel &p, const FramePanel &c) { return p.Top == c.Top; });
}

// Hover test ----------------------------------------------------------------

// In a corner both zones apply; the zone the hover test found first decides
// which border moves, so the drag always moves the border the pointer shows.
void BorderDrag::startDrag(Axis border)
{
    DragState &d = m_editor.drag();
    if (d.PressedButton != LeftButton)
        return;
    d.Dragging = true;
    Which_Edge();
    if (border == Axis::Horizontal)
        d.OnLeftEdge = d.OnRightEdge = false;
    else
        d.OnTopEdge = d.OnBottomEdge = false;
}

void BorderDrag::Is_Mouse_Down_Over_ColFrame()
{
    DragState &d = m_editor.drag();
    d.OnLeftEdge = d.OnRightEdge = d.OnTopEdge = d.OnBottomEdge = false;
    d.EdgeZoneX = d.EdgeZoneY = static_cast<qint16>(EdgeZone);
    if (d.HoverFrame < 0 || d.HoverFrame >= frameCount())
        return;
    const FramePanel &h = panel(d.HoverFrame);
    const float w = h.Width;
    const float ht = h.Height;
    const float x = d.PointerX;
    const float y = d.PointerY;

    if ((y <= EdgeZone && x <= w) || (y >= ht - EdgeZone && y <= ht && x <= w)) {
        startDrag(Axis::Horizontal);
        d.PointerShape = 7;
        return;
    }
    d.PointerShape = 1;
    d.Dragging = false;
    if (x <= EdgeZone || x >= w - EdgeZone) {
        startDrag(Axis::Vertical);
        d.PointerShape = 9;
        return;
    }
    d.PointerShape = 1;
    d.Dragging = false;
}

void BorderDrag::Is_Mouse_Down_Over_RowFrame()
{
    DragState &d = m_editor.drag();
    d.OnLeftEdge = d.OnRightEdge = d.OnTopEdge = d.OnBottomEdge = false;
    d.EdgeZoneX = d.EdgeZoneY = static_cast<qint16>(EdgeZone);
    if (d.HoverFrame < 0 || d.HoverFrame >= frameCount())
        return;
    const FramePanel &h = panel(d.HoverFrame);
    const float w = h.Width;
    const float ht = h.Height;
    const float x = d.PointerX;
    const float y = d.PointerY;

    if ((x <= EdgeZone && y <= ht) || (x >= w - EdgeZone && x <= w)) {
        startDrag(Axis::Vertical);
        d.PointerShape = 9;
        return;
    }
    d.PointerShape = 1;
    d.Dragging = false;
    if ((y <= EdgeZone && x <= w) || (y >= ht - EdgeZone && y <= ht && x <= w)) {
        startDrag(Axis::Horizontal);
        d.PointerShape = 7;
        return;
    }
    d.PointerShape = 1;
    d.Dragging = false;
}

void BorderDrag::Which_Edge()
{
    if (!hasCurrent())
        return;
    DragState &d = m_editor.drag();
    const FramePanel &c = current();
    const float x = localX();
    const float y = localY();
    if (x <= EdgeZone)
        d.OnLeftEdge = true;
    if (x >= c.Width - EdgeZone)
        d.OnRightEdge = true;
    if (y <= EdgeZone)
        d.OnTopEdge = true;
    if (y >= c.Height - EdgeZone)
        d.OnBottomEdge = true;
}

// Drag steps ----------------------------------------------------------------

void BorderDrag::Move_Left_line()
{
    moveLeftBorder(true);
}

void BorderDrag::Move_Right_line()
{
    moveRightBorder(true);
}

void BorderDrag::Move_Up()
{
    moveTopBorder(true);
}

void BorderDrag::Move_Down()
{
    moveBottomBorder(true);
}

void BorderDrag::Move_Left_Row_Line()
{
    moveLeftBorder(false);
}

void BorderDrag::Move_Right_Row_Line()
{
    moveRightBorder(false);
}

void BorderDrag::Move_Row_up()
{
    moveTopBorder(false);
}

void BorderDrag::Move_Row_Down()
{
    moveBottomBorder(false);
}

// The left border follows the pointer: moving right puts the border where the
// pointer is; moving left widens the frame by the pointer's distance from its
// left edge. "Cols" carries the rest of the column along; "Rows" keeps the
// press position as reference for the whole drag.
void BorderDrag::moveLeftBorder(bool columns)
{
    if (!hasCurrent())
        return;
    DragState &d = m_editor.drag();
    if (d.LeftList.isEmpty())
        return;
    FramePanel &c = current();
    const float x = localX();
    const float leftWidth = panel(d.LeftList.first()).Width;
    if (x < -leftWidth)
        return;

    float newLeft;
    float newWidth;
    if (x > d.LastX && d.LastX >= 0) {
        if (x > FrmScreen::Width - c.Left || roundsBelow(c.Width - x, MinWidth))
            return;
        newLeft = c.Left + x;
        newWidth = c.Width - std::abs(x);
    } else if (x < d.LastX) {
        const float shift = std::abs(x);
        // Both checks come before any change: widening the frame and then
        // refusing to move its left edge would push it over its right neighbour.
        if (roundsBelow(leftWidth - shift, MinWidth) || roundsBelow(c.Left - shift, 0))
            return;
        newLeft = c.Left - shift;
        newWidth = c.Width + shift;
    } else {
        if (columns)
            d.LastX = toShort(x);
        return;
    }
    for (int k : std::as_const(d.LeftList)) {
        const FramePanel &p = panel(k);
        if (shrinksBelow(p.Width, newLeft - p.Left, MinWidth))
            return;
    }

    c.Left = newLeft;
    c.Width = newWidth;
    m_editor.Get_Percentage();
    if (columns) {
        for (const QList<int> *column : {&d.AboveList, &d.BelowList}) {
            for (int k : *column) {
                panel(k).Left = c.Left;
                panel(k).Width = c.Width;
            }
        }
    }
    for (int k : std::as_const(d.LeftList))
        panel(k).Width = c.Left - panel(k).Left;
    if (columns)
        d.LastX = toShort(x);
}

// The right border moves by the pointer's movement since the last step. "Cols"
// moves every frame of the next column, "Rows" only the next frame of the row.
void BorderDrag::moveRightBorder(bool columns)
{
    if (!hasCurrent())
        return;
    DragState &d = m_editor.drag();
    if (d.RightList.isEmpty())
        return;
    FramePanel &c = current();
    const float x = localX();
    const float delta = x - d.LastX;

    const std::span<const int> movers(d.RightList.constData(), columns ? d.RightList.size() : 1);

    const bool growing = x > d.LastX;
    if (growing) {
        if (roundsBelow(panel(d.RightList.first()).Width - delta, MinWidth))
            return;
    } else if (x < d.LastX) {
        if (roundsBelow(c.Width + delta, MinWidth))
            return;
    } else {
        d.LastX = toShort(x);
        return;
    }
    // The signed movement, for the size change as for its check: a pointer
    // left of the frame must not turn a shrinking move into a widening one.
    const float newWidth = c.Width + delta;
    const float newRight = c.Left + newWidth;
    for (int k : movers) {
        const FramePanel &p = panel(k);
        if ((!growing || newRight > p.Left)
            && shrinksBelow(p.Width, p.Left + p.Width - newRight, MinWidth))
            return;
    }

    c.Width = newWidth;
    m_editor.Get_Percentage();
    if (columns) {
        for (const QList<int> *column : {&d.AboveList, &d.BelowList}) {
            for (int k : *column)
                panel(k).Width = c.Width;
        }
    }
    // Each neighbour keeps its own right edge, so the frames beyond it stay put.
    for (int k : movers) {
        FramePanel &p = panel(k);
        if (growing && !(newRight > p.Left))
            continue;
        const float oldRight = p.Left + p.Width;
        p.Left = newRight;
        p.Width = oldRight - newRight;
    }
    d.LastX = toShort(x);
}

int BorderDrag::nearestAbove() const
{
    const DragState &d = m_editor.drag();
    const LayoutState &s = m_editor.state();
    int best = -1;
    for (int k : d.AboveList) {
        if (best < 0 || s.panels[k].Top >= s.panels[best].Top)
            best = k;
    }
    return best;
}

// The frame directly below: in layouts built by the editor this is the first
// of the list, since frames of a column are numbered from the top.
int BorderDrag::nearestBelow() const
{
    const DragState &d = m_editor.drag();
    const LayoutState &s = m_editor.state();
    int best = -1;
    for (int k : d.BelowList) {
        if (best < 0 || s.panels[k].Top < s.panels[best].Top)
            best = k;
    }
    return best;
}

// The top border jumps to the pointer; the frame keeps its bottom edge. "Cols"
// resizes the frame above, "Rows" the whole row above and moves the rest of the row.
void BorderDrag::moveTopBorder(bool columns)
{
    if (!hasCurrent())
        return;
    DragState &d = m_editor.drag();
    if (d.AboveList.isEmpty())
        return;
    FramePanel &c = current();
    const float y = localY();

    const int above = nearestAbove();
    const std::span<const int> movers
        = columns ? std::span<const int>(&above, 1) : std::span<const int>(d.AboveList);
    const FramePanel &checked = panel(columns ? above : d.AboveList.first());

    float newTop = c.Top;
    if (y < 0) {
        if (roundsBelow(checked.Height - std::abs(y), MinHeight))
            return;
        newTop = c.Top - std::abs(y);
    } else if (y > 0) {
        if (y > FrmScreen::Height || roundsBelow(c.Height - y, MinHeight))
            return;
        newTop = c.Top + y;
    }
    if (newTop != c.Top) {
        for (int k : movers) {
            const FramePanel &p = panel(k);
            if (shrinksBelow(p.Height, newTop - p.Top, MinHeight))
                return;
        }
        const float oldTop = c.Top;
        const float bottom = c.Top + c.Height;
        c.Top = newTop;
        c.Height = bottom - newTop;
        for (int k : movers)
            panel(k).Height = c.Top - panel(k).Top;
        if (!columns) {
            for (int k : std::as_const(d.RowMateList)) {
                FramePanel &p = panel(k);
                if (p.Top == oldTop) {
                    p.Top = c.Top;
                    p.Height = c.Height;
                }
            }
        }
    }
    m_editor.Get_Percentage();
    d.LastY = toShort(y);
}

// The bottom border goes to the pointer; the frame (or row) below keeps its
// bottom edge. LastY is left alone: the pointer is measured from the top.
void BorderDrag::moveBottomBorder(bool columns)
{
    if (!hasCurrent())
        return;
    DragState &d = m_editor.drag();
    if (d.BelowList.isEmpty())
        return;
    FramePanel &c = current();
    const float y = localY();

    const int below = nearestBelow();
    const std::span<const int> movers
        = columns ? std::span<const int>(&below, 1) : std::span<const int>(d.BelowList);
    const FramePanel &checked = panel(movers.front());

    if (y < c.Height) {
        if (roundsBelow(y, MinHeight))
            return;
    } else if (y > c.Height) {
        if (roundsAtMost(checked.Height - (y - c.Height), MinHeight))
            return;
    } else {
        m_editor.Get_Percentage();
        return;
    }
    const float newBottom = c.Top + y;
    for (int k : movers) {
        const FramePanel &p = panel(k);
        if (shrinksBelow(p.Height, p.Top + p.Height - newBottom, MinHeight))
            return;
    }

    c.Height = y;
    m_editor.Get_Percentage();
    if (!columns) {
        for (int k : std::as_const(d.RowMateList))
            panel(k).Height = c.Height;
    }
    for (int k : movers) {
        FramePanel &p = panel(k);
        const float oldBottom = p.Top + p.Height;
        p.Top = newBottom;
        p.Height = oldBottom - newBottom;
    }
}
