// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>

class QIODevice;

// The hole centres of the start-up animation, in shooting order, grouped by
// the letter they belong to. The text form has one "x y" pair per line; a
// blank line ends a group and "#" starts a comment. Lines that are not a pair
// of whole numbers are skipped.
struct ShotList
{
    QList<QPoint> shots;
    QList<int> groupSizes;

    static ShotList read(QIODevice &device);
};
