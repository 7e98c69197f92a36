// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// A modal dialog without control box: no close, minimise or maximise button
// (the window manager is told so). Escape and the window system's minimise and
// maximise requests are refused, so the dialog never hides from its owner, for
// which it is a transient window. Some window managers draw a close button
// whatever the hints say, and a session ends by asking every window to close:
// such a close request does what the dialog's Cancel button does, so it never
// leaves the user, or the logout, stuck. Mouse moves over it reset the pointer.
class ButtonOnlyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ButtonOnlyDialog(QWidget *parent);

protected:
    // The Cancel button's work, for a close request from the window system.
    virtual void cancelOnCloseRequest() = 0;

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
