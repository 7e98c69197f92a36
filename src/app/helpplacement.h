// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where the help window goes: beside the main window, so that the commands it
// explains stay in sight. All rectangles are outer frames in screen
// coordinates.
class HelpPlacement
{
public:
    // The help window's outer rectangle. It stands beside the main window
    // (right, left, below, above, in that order of preference), at the size
    // wanted or narrower or lower down to the minimum where that makes it fit.
    // Where no side has room, it overlaps the main window as little as it
    // can from the side with more room, below the main window's toolbar
    // (toolbarBottom, the first line under it), which it never covers unless
    // the screen is too low for the minimum height. It is always on the
    // screen, as far as the screen is large enough.
    static QRect place(const QRect &screen, const QRect &mainWindow, int toolbarBottom,
                       const QSize &wanted, const QSize &minimum);
};
