// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/borderdrag.h"

#include "layout/layouteditor.h"

BorderDrag::BorderDrag(LayoutEditor &editor)
    : m_editor(editor)
{}

void BorderDrag::mouseMove(int n, int button, float x, float y)
{
    Q_UNUSED(n);
    Q_UNUSED(button);
    Q_UNUSED(x);
    Q_UNUSED(y);
}

void BorderDrag::mouseUp()
{
    m_editor.drag().Dragging = false;
    m_editor.Get_FrameData();
}
