// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/appcontext.h"
#include "platform/qtsoundplayer.h"
#include "platform/qtuserdialogs.h"

#include <QString>

#include <memory>

class Form1;
class Form2;

// The start routine and the windows' order of appearance: settings, splash,
// then the main window with its load steps. Owns every window of the run.
class Startup
{
public:
    explicit Startup(const QString &programFolder);
    ~Startup();

    // Main: paths and settings, then the splash shown modeless.
    void Main();
    // Shows the main window, running its load steps the first time.
    void showMainWindow();

    AppContext &context() { return m_context; }
    Form1 *mainWindow() const { return m_form1.get(); }

    // Shows a failure that escaped a guarded routine and ends the program.
    [[noreturn]] static void fatal(const QString &text);

private:
    void unloadSplash();

    QString m_programFolder;
    AppContext m_context;
    QtUserDialogs m_dialogs;
    QtSoundPlayer m_sounds;
    std::unique_ptr<Form2> m_splash;
    std::unique_ptr<Form1> m_form1;
    bool m_loaded = false;
};
