// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/outerframeplacement.h"

#include <QEvent>
#include <QMargins>
#include <QWidget>
#include <QWindow>

#include <utility>

OuterFramePlacement::OuterFramePlacement(QWidget *window, SizingRule rule)
    : QObject(window)
    , m_window(window)
    , m_rule(std::move(rule))
{
}

void OuterFramePlacement::place(QWidget *window, Rule rule)
{
    placeAndSize(window, [window, rule = std::move(rule)](const QMargins &frame) {
        const QSize outer = window->size().grownBy(frame);
        return QRect(rule(outer), outer);
    });
}

void OuterFramePlacement::placeAndSize(QWidget *window, SizingRule rule)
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
    // The frame as the window system reports it now (the widget's own copy of
    // it may lag behind), and the window itself placed inside it.
    QMargins frame;
    if (const QWindow *handle = m_window->windowHandle())
        frame = handle->frameMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        frame = QMargins();
    m_window->setGeometry(m_rule(frame).marginsRemoved(frame));
}

bool OuterFramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        apply();
        deleteLater();
    }
    return QObject::eventFilter(watched, event);
}
