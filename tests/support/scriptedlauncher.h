// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/programlauncher.h"

#include <QList>
#include <QPair>

// Records each start as (program, argument) and reports the result the test chose.
class ScriptedLauncher : public ProgramLauncher
{
public:
    Result result = Result::Started;
    QList<QPair<QString, QString>> starts;

    Result start(const QString &program, const QString &argument) override
    {
        starts.append({program, argument});
        return result;
    }
};
