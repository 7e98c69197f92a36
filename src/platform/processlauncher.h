// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programlauncher.h"

// Starts the program as a detached process. A program name without a "/" is
// looked up on PATH, as a command line would; a path is taken as it is.
class ProcessLauncher : public ProgramLauncher
{
public:
    Result start(const QString &program, const QString &argument) override;
    // Why the last start failed.
    QString errorString() const { return m_errorString; }

private:
    QString m_errorString;
};
