// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/spinbutton.h"

#include <QKeyEvent>
#include <QToolButton>

namespace {
// Auto-repeat makes a held arrow emit clicked again and again, so the owner gets one spinUp or
// spinDown for each repeat.
QToolButton *makeArrow(QWidget *parent, Qt::ArrowType arrow, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The control as a whole takes the focus, not its halves.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

SpinButton::SpinButton(QWidget *parent)
    : QWidget(parent)
    , m_up(makeArrow(this, Qt::UpArrow, QStringLiteral("upArrow")))
    , m_down(makeArrow(this, Qt::DownArrow, QStringLiteral("downArrow")))
{
    // StrongFocus lets Tab or a click give the control the focus, so keyPressEvent receives the Up
    // and Down keys.
    setFocusPolicy(Qt::StrongFocus);
    connect(m_up, &QToolButton::clicked, this, &SpinButton::spinUp);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::spinDown);
}

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        emit spinUp();
        break;
    case Qt::Key_Down:
        emit spinDown();
        break;
    // Other keys go to the base class, which passes them on to the parent.
    default:
        QWidget::keyPressEvent(event);
    }
}

void SpinButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The upper half is rounded down and the lower arrow takes the rest: with a height of 25 the
    // up arrow gets rows 0 to 11 and the down arrow the 13 rows from 12.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}
