// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// The application-wide mouse pointer. The border drag shows the sizing shapes
// over every widget while the mouse is over a frame border; the windows and
// dialogs reset it to the arrow when the mouse moves over their own parts.
// At most one override level is kept, so a reset never leaves a stale shape
// further down the override stack.
class ScreenPointer
{
public:
    // Shows the shape everywhere in the application until the next reset.
    static void setShape(Qt::CursorShape shape);
    // Drops the override, so every widget shows its own pointer again (the
    // arrow, or the text beam over text boxes).
    static void resetToArrow();
};
