// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/outerframeplacement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

OuterFramePlacement::OuterFramePlacement(QWidget *window, Rule rule)
    : QObject(window)
    , m_window(window)
    , m_rule(std::move(rule))
{
}

void OuterFramePlacement::place(QWidget *window, Rule rule)
{
    // A window already on the screen has its frame: once is enough.
    QWindow *handle = window->windowHandle();
    const bool frameKnown = handle && handle->isExposed();
    auto *placement = new OuterFramePlacement(window, std::move(rule));
    placement->apply();
    if (frameKnown || !handle)
        delete placement;
    else
        handle->installEventFilter(placement);
}

void OuterFramePlacement::apply()
{
    // move() places the outer frame, as far as the frame is known.
    m_window->move(m_rule(m_window->frameGeometry().size()));
}

bool OuterFramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        apply();
        deleteLater();
    }
    return QObject::eventFilter(watched, event);
}
