// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/programfolders.h"

#include <QDateTime>
#include <QString>

// The application-wide state of the shell: where the program and its files are,
// the four user settings as text, the debugging switch and the character
// counters. One instance lives for the whole run; it holds no globals, so tests
// can make as many as they like.
class AppContext
{
public:
    static QString iniFileName() { return QStringLiteral("PnlCrew.ini"); }
    static QString helpFileName() { return QStringLiteral("Pchelp.hlp"); }

    // The start routine's work before the splash: the paths, then the settings
    // from the file, or the first-run defaults when there is none (nothing is
    // written then). Every step that fails is skipped, whatever TrapErrors says.
    // BrowserFile is left for the main window's load. Copies of the settings
    // file that an earlier run left behind when it was killed while saving are
    // removed first.
    void startUp(const ProgramFolders &folders);
    // startUp() with every file in the program folder.
    void startUp(const QString &programFolder) { startUp(ProgramFolders::portable(programFolder)); }

    // The value of the key, or "" when the file, section or key is missing or
    // the value is empty. A file that cannot be read gives "" too, unless
    // TrapErrors is set: then the failure propagates as a StepFailure.
    QString GetIni(const QString &section, const QString &key) const;
    // Sets the key in the settings file, creating its folder when needed; a
    // failed write is ignored (the in-memory settings keep their values).
    void WriteIni(const QString &section, const QString &key, const QString &value) const;
    // Whether a regular file exists at the path and can be opened; never fails.
    bool FileExists(const QString &path) const;

    QString programFolder() const { return m_folders.program(); }
    const ProgramFolders &folders() const { return m_folders; }
    // Full paths of the settings file and the help file, set by startUp().
    QString iniFilePath() const { return m_iniFilePath; }
    QString helpFilePath() const { return m_helpFilePath; }

    bool TrapErrors = false; // failures surface instead of being skipped
    bool FirstRun = false; // there was no settings file at start
    QString BrowserFile;
    QString DefaultHtmlPath;
    QString Animations; // "0" animation on, "1" off
    QString Visibility; // "0" characters visible, "1" invisible
    qint16 LastCharacterIndex = 4;
    qint16 NextCharacterIndex = 0;

private:
    // The program's start: the context is made first thing.
    QDateTime m_startedAt = QDateTime::currentDateTimeUtc();
    ProgramFolders m_folders;
    QString m_iniFilePath;
    QString m_helpFilePath;
};
