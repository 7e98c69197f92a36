// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtuserdialogs.h"

#include <QFileDialog>
#include <QMessageBox>

QtUserDialogs::QtUserDialogs(QWidget *parent)
    : m_parent(parent)
{
}

void QtUserDialogs::message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Panelcrew"), text, QMessageBox::Ok,
                    m_parent);
    box.exec();
}

QString QtUserDialogs::openFile(const FileRequest &request)
{
    return QFileDialog::getOpenFileName(m_parent, request.title, request.startFolder,
                                        request.filter);
}

QString QtUserDialogs::saveFile(const FileRequest &request)
{
    // No overwrite prompt: a layout file is replaced as it is named.
    return QFileDialog::getSaveFileName(m_parent, request.title, request.startFolder,
                                        request.filter, nullptr, QFileDialog::DontConfirmOverwrite);
}
