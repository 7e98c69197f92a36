// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/shotlist.h"

#include <QIODevice>
#include <QRegularExpression>

// Reads to the end of the device. A line that is blank before the comment is stripped closes the
// group, so a "#"-only line does not close one. Repeated blank lines add no empty groups.
ShotList ShotList::read(QIODevice &device)
{
    // Each number has at most five digits and an optional minus, so a longer number makes the line
    // skip.
    static const QRegularExpression pair(QStringLiteral("^\\s*(-?\\d{1,5})\\s+(-?\\d{1,5})\\s*$"));
    ShotList list;
    int inGroup = 0;
    const auto endGroup = [&] {
        if (inGroup > 0)
            list.groupSizes.append(inGroup);
        inGroup = 0;
    };
    while (!device.atEnd()) {
        const QString raw = QString::fromUtf8(device.readLine());
        if (raw.trimmed().isEmpty()) {
            endGroup();
            continue;
        }
        const QString line = raw.section(QLatin1Char('#'), 0, 0);
        const QRegularExpressionMatch m = pair.match(line);
        if (!m.hasMatch())
            continue;
        list.shots.append(QPoint(m.captured(1).toInt(), m.captured(2).toInt()));
        ++inGroup;
    }
    endGroup();
    return list;
}
