// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/userdialogs.h"

class QWidget;

// The real dialogs: message boxes with an OK button only, the caption
// "Panelcrew" and no icon; the platform's file dialogs.
class QtUserDialogs : public UserDialogs
{
public:
    explicit QtUserDialogs(QWidget *parent = nullptr);

    void setParent(QWidget *parent) { m_parent = parent; }
    void message(const QString &text) override;
    QString openFile(const FileRequest &request) override;
    QString saveFile(const FileRequest &request) override;

private:
    QWidget *m_parent;
};
