// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The first icon of a browser program, 32 by 32, found on this platform in
// this order: the icon resources of a Windows program file (a browser run
// under a compatibility layer), else the icon that an installed desktop entry
// whose Exec names the program gives from the icon theme. A null image when
// neither gives one. Folders, pipes and devices are not opened.
class BrowserIcon
{
public:
    static QImage firstIcon(const QString &programPath);

    // The two roads on their own. dataDirs are the XDG data folders (each
    // holding applications/ and icons/); empty means the environment's.
    static QImage fromProgramFile(const QString &programPath);
    static QImage fromDesktopEntries(const QString &programPath,
                                     const QStringList &dataDirs = QStringList());
};
