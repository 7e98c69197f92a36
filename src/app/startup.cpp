// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/errorswitch.h"
#include "app/fatalerror.h"
#include "forms/form1.h"
#include "presentation/form2.h"

#include <QApplication>

#include <utility>

Startup::Startup(const ProgramFolders &folders)
    : m_folders(folders)
{
}

Startup::Startup(const QString &programFolder)
    : Startup(ProgramFolders::portable(programFolder))
{
}

Startup::~Startup() = default;

void Startup::Main()
{
    // Start-up always reaches the splash and the main window: a failing step is skipped.
    ErrorSwitch::skipOnFailure([this] { m_context.startUp(m_folders); });
    // The splash calls showMainWindow back when it is done; Main only starts it.
    m_splash = std::make_unique<Form2>(m_context, m_sounds, [this] { showMainWindow(); });
    m_splash->start();
}

void Startup::showMainWindow()
{
    // Created on the first call only, with the dialogs then parented to it; later calls reuse the
    // same window.
    if (!m_form1) {
        m_form1 = std::make_unique<Form1>(m_context, m_dialogs);
        m_dialogs.setParent(m_form1.get());
        m_form1->unloadSplash = [this] { unloadSplash(); };
    }
    if (!m_loaded) {
        // Set before the load runs, so no later call runs the load again, even when it failed.
        m_loaded = true;
        // A failure that escapes the load steps is reported through FatalError.
        if (const auto failure = ErrorSwitch::escapedFailure([this] { m_form1->Form_Load(); }))
            FatalError::show(*failure);
    }
    m_form1->showActivated();
    if (!m_layoutFile.isEmpty())
        m_form1->openLayoutFile(std::exchange(m_layoutFile, QString()));
}

void Startup::unloadSplash()
{
    if (m_splash)
        m_splash->unload();
}
