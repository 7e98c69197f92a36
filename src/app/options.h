// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/buttononlydialog.h"

class QLabel;
class QPushButton;

// The options dialog, for now only its window, the explanation and the two
// buttons; both buttons just close it. Like the new-layout dialog it can only
// be left with its buttons and is centred on the screen each time it shows.
class Options : public ButtonOnlyDialog
{
    Q_OBJECT

public:
    explicit Options(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_label4;
    QPushButton *m_butOk;
    QPushButton *m_butCancel;
};
