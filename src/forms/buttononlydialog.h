// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// A modal dialog without control box: no close, minimise or maximise button,
// Escape and the window system's close request are refused, so only the
// dialog's own buttons end it. Mouse moves over it reset the pointer.
class ButtonOnlyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ButtonOnlyDialog(QWidget *parent);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
