// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Starts another program without waiting for it. The program gets exactly one
// argument and no shell ever sees either, so blanks, quotes or shell syntax in
// them are just characters of the names.
class ProgramLauncher
{
public:
    enum class Result {
        Started,
        NotFound, // no program file at that path (nothing there, or a folder)
        Failed, // the file is there but could not be started
    };

    virtual ~ProgramLauncher() = default;

    virtual Result start(const QString &program, const QString &argument) = 0;
};
