// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programfolders.h"
#include "app/startup.h"
#include "app/windowsystemguard.h"
#include "layoutfile/commandline.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // Options, --help, --version and the command-line mode are settled before
    // any window, splash or settings file is touched.
    QString layoutFile;
    if (const auto code = CommandLine::run(argc, argv, layoutFile))
        return *code;

    auto guard = std::make_unique<WindowSystemGuard>(argc, argv);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Panelcrew"));
    // Ties the windows to the installed desktop entry (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.panelcrew.Panelcrew"));
    Startup startup(ProgramFolders::forProgram(QCoreApplication::applicationDirPath()));
    startup.setLayoutFile(layoutFile);
    startup.Main();
    return app.exec();
}
