// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfilefilter.h"

#include <QFileSystemModel>

ProgramFileFilter::ProgramFileFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void ProgramFileFilter::setProgramsOnly(bool on)
{
    if (on == m_programsOnly)
        return;
    m_programsOnly = on;
    invalidateRowsFilter();
}

bool ProgramFileFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_programsOnly)
        return true;
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (!files)
        return true;
    // Read from the file itself: the model's own copy may not be complete
    // yet when a row first arrives, and a row refused then stays refused.
    const QFileInfo info(files->filePath(files->index(sourceRow, 0, sourceParent)));
    return info.isDir() || info.isExecutable();
}
