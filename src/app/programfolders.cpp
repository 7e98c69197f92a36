// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

ProgramFolders ProgramFolders::portable(const QString &programFolder)
{
    ProgramFolders folders;
    folders.m_program = programFolder;
    // Every folder is the same, so settings, preview and documents are written beside the
    // executable.
    folders.m_data = programFolder;
    folders.m_settings = programFolder;
    folders.m_preview = programFolder;
    folders.m_documents = programFolder;
    return folders;
}

void ProgramFolders::createWhenInstalled(const QString &folder) const
{
    // Nothing is created for a portable program, whose folders are the program folder itself.
    if (m_installed)
        QDir().mkpath(folder);
}

QString ProgramFolders::dataFolderFromProgram()
{
    return QStringLiteral(PANELCREW_DATA_FROM_BIN);
}

ProgramFolders ProgramFolders::forProgram(const QString &programFolder)
{
    // The relative data path is resolved against the program folder, for example
    // "../share/panelcrew" from /usr/bin; whether it exists as a folder alone decides installed.
    const QFileInfo data(QDir(programFolder).filePath(dataFolderFromProgram()));
    if (!data.isDir())
        return portable(programFolder);

    // The folder names follow the executable's name, as other programs' do.
    const QString own = QStringLiteral("/panelcrew");
    ProgramFolders folders;
    folders.m_installed = true;
    folders.m_program = programFolder;
    // cleanPath folds the "..", so the same example gives /usr/share/panelcrew.
    folders.m_data = QDir::cleanPath(data.absoluteFilePath());
    // Qt's per-user configuration and cache locations, each with "/panelcrew" appended.
    folders.m_settings
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + own;
    folders.m_preview
        = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + own;
    folders.m_documents = QDir::homePath();
    return folders;
}
