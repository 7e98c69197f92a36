// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class LayoutEditor;

// Border dragging and hit testing on the frame panels: one call per panel
// mouse event. Positions are twips relative to the panel that sent the event.
class BorderDrag
{
public:
    explicit BorderDrag(LayoutEditor &editor);

    void mouseMove(int n, int button, float x, float y);
    void mouseUp();

private:
    LayoutEditor &m_editor;
};
