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
    explicit Startup(const ProgramFolders &folders);
    // Every file in the program folder.
    explicit Startup(const QString &programFolder);
    ~Startup();

    // Main: paths and settings, then the splash shown modeless.
    void Main();
    // Shows the main window, running its load steps the first time, then opens
    // the layout file named by setLayoutFile() as Open would.
    void showMainWindow();
    // A layout file to open once the main window is up ("" for none).
    void setLayoutFile(const QString &path) { m_layoutFile = path; }

    AppContext &context() { return m_context; }
    Form1 *mainWindow() const { return m_form1.get(); }

private:
    void unloadSplash();

    ProgramFolders m_folders;
    QString m_layoutFile;
    AppContext m_context;
    QtUserDialogs m_dialogs;
    QtSoundPlayer m_sounds;
    std::unique_ptr<Form2> m_splash;
    std::unique_ptr<Form1> m_form1;
    bool m_loaded = false;
};
