// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/optionsrules.h"

#include "layoutfile/layoutfilereader.h"

#include <cmath>
#include <limits>

// Rounds before the range check: with count 2, "1" gives 1, " 0.5 " rounds to 0, "1.5" rounds to 2
// and gives -1, and "x" gives -1.
int OptionsRules::listPosition(const QString &value, int count)
{
    if (value.isEmpty())
        return 0;
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return -1;
    const double position = std::nearbyint(number);
    return position >= 0 && position < count ? int(position) : -1;
}

qint16 OptionsRules::leadingNumber16(const QString &value)
{
    const auto number = LayoutFileReader::leadingNumber(value.toUtf8());
    // The value must fit qint16: "40000" gives 0, "-12abc" gives -12.
    if (!number || *number < std::numeric_limits<qint16>::min()
        || *number > std::numeric_limits<qint16>::max())
        return 0;
    return qint16(*number);
}
