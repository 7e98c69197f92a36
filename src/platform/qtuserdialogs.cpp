// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtuserdialogs.h"

#include "platform/programfilefilter.h"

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
    QFileDialog dialog(m_parent, request.title, request.startFolder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The filter and its switching are set up only when the caller asks for programs first.
    if (request.programsFirst) {
        // The dialog's own list, which the desktop's dialog would not filter.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Owned by the dialog, so it is destroyed with the dialog when the function returns.
        auto *programs = new ProgramFileFilter(&dialog);
        programs->setProgramsOnly(true);
        dialog.setProxyModel(programs);
        // The first filter entry's text is kept for comparison: picking any other entry turns the
        // programs-only filter off, and picking this one again turns it back on.
        const QString first = dialog.nameFilters().value(0);
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, programs,
            [programs, first](const QString &entry) { programs->setProgramsOnly(entry == first); });
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // With ExistingFile there is a single selection; value(0) gives an empty string if the list is
    // empty.
    return dialog.selectedFiles().value(0);
}

QString QtUserDialogs::saveFile(const FileRequest &request)
{
    // No overwrite prompt: a layout file is replaced as it is named.
    return QFileDialog::getSaveFileName(m_parent, request.title, request.startFolder,
                                        request.filter, nullptr, QFileDialog::DontConfirmOverwrite);
}
