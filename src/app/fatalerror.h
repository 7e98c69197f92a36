// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The one top-level handler of the error switch: a failure that escaped a
// guarded routine is shown, then the program ends with the fatal exit code.
// A leaf of its own, so every window can reach it without knowing start-up.
class FatalError
{
public:
    [[noreturn]] static void show(const QString &text);
};
