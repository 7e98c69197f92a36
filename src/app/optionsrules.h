// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How the options dialog turns the stored setting texts into list positions
// and numbers.
class OptionsRules
{
public:
    // The list position a stored value selects: 0 for "", otherwise the value
    // converted to a whole number (surrounding blanks ignored, halves to even);
    // -1 (nothing selected) for a text that is not a number or not a position
    // of a list of `count` items.
    static int listPosition(const QString &value, int count);
    // The value of the leading number of the text (leading blanks skipped, the
    // longest leading number, halves to even); 0 when there is none or it does
    // not fit 16 bits.
    static qint16 leadingNumber16(const QString &value);
};
