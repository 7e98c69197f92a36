// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screenpointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
// The last shape set, starting as the arrow; set returns early when it is asked for this same
// shape again, so repeated calls stack no override cursors.
int g_shape = 1;
}

void ScreenPointer::set(int shape)
{
    if (shape == g_shape)
        return;
    g_shape = shape;
    if (shape == 7 || shape == 9) {
        const QCursor cursor(shape == 7 ? Qt::SizeVerCursor : Qt::SizeHorCursor);
        if (QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(cursor);
        else
            QGuiApplication::setOverrideCursor(cursor);
        return;
    }
    // Any other shape pops every override cursor, including those set elsewhere in the
    // application.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

int ScreenPointer::current()
{
    return g_shape;
}
