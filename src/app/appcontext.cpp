// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"

#include "app/errorswitch.h"
#include "app/texthelpers.h"
#include "platform/inifile.h"

void AppContext::startUp(const ProgramFolders &folders)
{
    // TrapErrors is not known yet and start-up must always reach the splash, so
    // every step here is skipped on failure.
    const auto step = [](auto &&work) { ErrorSwitch::skipOnFailure(work); };

    m_folders = folders;
    // Both paths are fixed here; GetIni and WriteIni use m_iniFilePath, so startUp must run before
    // either.
    m_iniFilePath = TextHelpers::joinPath(folders.settings(), iniFileName());
    m_helpFilePath = TextHelpers::joinPath(folders.data(), helpFileName());
    // Runs before the existence test and the reads below, as a skipped step, so a failed removal
    // cannot stop start-up.
    step([&] { IniFile::removeStrayCopies(m_iniFilePath, m_startedAt); });

    // No settings file: the defaults mean animations on and characters visible, nothing is
    // written, and TrapErrors stays false.
    if (!FileExists(m_iniFilePath)) {
        DefaultHtmlPath = folders.documents();
        Animations = QStringLiteral("0");
        Visibility = QStringLiteral("0");
        FirstRun = true;
        return;
    }

    // Any value other than "yes", in any case, leaves TrapErrors false. When it becomes true,
    // later GetIni failures propagate out of guarded, yet step still swallows them here, so
    // start-up goes on.
    step([&] {
        TrapErrors = GetIni(QStringLiteral("Debug"), QStringLiteral("Trap Errors"))
                         .compare(QLatin1String("yes"), Qt::CaseInsensitive)
            == 0;
    });
    step([&] { DefaultHtmlPath = GetIni(QStringLiteral("Browser"), QStringLiteral("Path")); });
    step(
        [&] { Animations = GetIni(QStringLiteral("SplashScreen"), QStringLiteral("Animations")); });
    step([&] { Visibility = GetIni(QStringLiteral("Characters"), QStringLiteral("Visibility")); });
}

// An unreadable file becomes a StepFailure through fail(); guarded then swallows it, leaving
// result empty, or lets it propagate when TrapErrors is set.
QString AppContext::GetIni(const QString &section, const QString &key) const
{
    QString result;
    ErrorSwitch::guarded(TrapErrors, [&] {
        const IniFile::ReadResult read = IniFile(m_iniFilePath).read(section, key);
        if (read.status == IniFile::ReadStatus::Failed)
            ErrorSwitch::fail(read.errorString);
        result = read.value;
    });
    return result;
}

void AppContext::WriteIni(const QString &section, const QString &key, const QString &value) const
{
    // Failures are ignored in every mode; IniFile reports them, never throws.
    m_folders.createSettingsFolder();
    IniFile(m_iniFilePath).write(section, key, value);
}

bool AppContext::FileExists(const QString &path) const
{
    return IniFile::FileExists(path);
}
