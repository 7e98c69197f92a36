// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpplacement.h"

#include <algorithm>

namespace {

// The start of a span of the given length near `wanted`, kept inside
// [first, end); at `first` when the span is longer than that.
int within(int wanted, int length, int first, int end)
{
    return std::max(first, std::min(wanted, end - length));
}

} // namespace

QRect HelpPlacement::place(const QRect &screen, const QRect &mainWindow, int toolbarBottom,
                           const QSize &wanted, const QSize &minimum)
{
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    const int mainRight = mainWindow.x() + mainWindow.width();
    const int mainBottom = mainWindow.y() + mainWindow.height();
    const QSize least = minimum.boundedTo(wanted);

    // Beside, left or right: as wide as the room allows, level with the main
    // window's top.
    const int height = std::min(wanted.height(), screen.height());
    const int top = within(mainWindow.y(), height, screen.y(), screenBottom);
    const int roomRight = screenRight - mainRight;
    const int roomLeft = mainWindow.x() - screen.x();
    if (roomRight >= least.width())
        return QRect(mainRight, top, std::min(wanted.width(), roomRight), height);
    if (roomLeft >= least.width()) {
        const int width = std::min(wanted.width(), roomLeft);
        return QRect(mainWindow.x() - width, top, width, height);
    }

    // Below or above: as high as the room allows, level with its left edge.
    const int width = std::min(wanted.width(), screen.width());
    const int left = within(mainWindow.x(), width, screen.x(), screenRight);
    const int roomBelow = screenBottom - mainBottom;
    const int roomAbove = mainWindow.y() - screen.y();
    if (roomBelow >= least.height())
        return QRect(left, mainBottom, width, std::min(wanted.height(), roomBelow));
    if (roomAbove >= least.height()) {
        const int h = std::min(wanted.height(), roomAbove);
        return QRect(left, mainWindow.y() - h, width, h);
    }

    // Over the main window: at the minimum width, against the screen's edge
    // on the side with more room, under the toolbar.
    const int narrow = std::min(least.width(), screen.width());
    const int x = roomRight >= roomLeft ? screenRight - narrow : screen.x();
    const int under = std::max(toolbarBottom, screen.y());
    if (screenBottom - under >= least.height())
        return QRect(x, under, narrow, std::min(wanted.height(), screenBottom - under));
    return QRect(x, within(under, height, screen.y(), screenBottom), narrow, height);
}
