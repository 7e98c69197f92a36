// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/screenpointer.h"

#include <QCursor>
#include <QGuiApplication>

void ScreenPointer::setShape(Qt::CursorShape shape)
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    else
        QGuiApplication::setOverrideCursor(QCursor(shape));
}

void ScreenPointer::resetToArrow()
{
    // Someone else may have pushed more than one level; unwind them all.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
