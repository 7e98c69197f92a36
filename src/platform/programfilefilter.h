// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>

// For a file dialog's list: while on, only folders and the files that may be
// run are shown. A name pattern cannot say "a program" where programs carry
// no ending, and the file system model's own permission filter cannot either
// (it hides readable and writable files along with the rest).
class ProgramFileFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ProgramFileFilter(QObject *parent = nullptr);

    void setProgramsOnly(bool on);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_programsOnly = false;
};
