// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/processlauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

ProgramLauncher::Result ProcessLauncher::start(const QString &program, const QString &argument)
{
    m_errorString.clear();
    QString path = program;
    // A bare name is looked up on PATH. findExecutable gives an empty path when nothing is found,
    // and the check below reports that, and an empty program, as NotFound.
    if (!program.isEmpty() && !program.contains(QLatin1Char('/')))
        path = QStandardPaths::findExecutable(program);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists() || file.isDir()) {
        m_errorString = QStringLiteral("No program file at %1").arg(program);
        return Result::NotFound;
    }
    if (!file.isExecutable()) {
        m_errorString = QStringLiteral("%1 is not an executable program").arg(program);
        return Result::Failed;
    }

    QProcess process;
    process.setProgram(file.absoluteFilePath());
    process.setArguments({argument});
    // The detached program gets the null device as its standard input, so it never reads from this
    // process's input.
    process.setStandardInputFile(QProcess::nullDevice());
    // The started program does not depend on the QProcess object, which is destroyed on return.
    if (!process.startDetached()) {
        m_errorString = process.errorString();
        return Result::Failed;
    }
    return Result::Started;
}
