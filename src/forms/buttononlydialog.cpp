// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/buttononlydialog.h"

#include "platform/screenpointer.h"
#include "platform/windowhints.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShowEvent>

ButtonOnlyDialog::ButtonOnlyDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // Tracking delivers moves with no button held, so mouseMoveEvent resets the pointer on every
    // move over the dialog.
    setMouseTracking(true);
}

void ButtonOnlyDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows the program asks for apply the hints again; a spontaneous show comes from the
    // window system.
    if (!event->spontaneous())
        WindowHints::applyNoControlBox(this);
}

void ButtonOnlyDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        WindowHints::refuseStateChange(this);
}

void ButtonOnlyDialog::closeEvent(QCloseEvent *event)
{
    // A hidden dialog accepts the close without running the Cancel work.
    if (!isVisible()) {
        event->accept();
        return;
    }
    // Cancel closes the dialog itself, and may end it for good.
    const QPointer<ButtonOnlyDialog> alive(this);
    cancelOnCloseRequest();
    // alive is null if the Cancel work deleted the dialog; the request is ignored only when the
    // dialog survives and stays visible.
    if (alive && isVisible())
        event->ignore();
    else
        event->accept();
}

void ButtonOnlyDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape would reject the dialog without its Cancel button's work.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ButtonOnlyDialog::mouseMoveEvent(QMouseEvent *event)
{
    ScreenPointer::set(1);
    QDialog::mouseMoveEvent(event);
}
