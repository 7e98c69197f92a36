// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// Keeps control characters (line breaks, tabs, NUL and the like) out of a text
// box: whatever is typed or pasted keeps its other characters and loses those.
// A name or address holding one would break the mark-up it is written into.
class ControlCharacterFilter : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
