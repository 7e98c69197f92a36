// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// A modal dialog without control box: no close, minimise or maximise button
// (the window manager is told so), Escape and the window system's close,
// minimise and maximise requests are refused, so only the dialog's own
// buttons end it and it never hides from its owner, for which it is a
// transient window. Mouse moves over it reset the pointer.
class ButtonOnlyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ButtonOnlyDialog(QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
