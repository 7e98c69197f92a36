// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/controlcharacterfilter.h"

QValidator::State ControlCharacterFilter::validate(QString &input, int &pos) const
{
    QString kept;
    int keptBeforeCursor = 0;
    // Each kept character before the cursor counts toward its new place: "ab", tab, "c" with pos 4
    // keeps "abc" and pos 3.
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (input.at(i).category() == QChar::Other_Control)
            continue;
        kept.append(input.at(i));
        if (i < pos)
            ++keptBeforeCursor;
    }
    if (kept.size() != input.size()) {
        input = kept;
        pos = keptBeforeCursor;
    }
    // Input is repaired, never refused.
    return Acceptable;
}
