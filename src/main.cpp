// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programfolders.h"
#include "app/startup.h"
#include "layoutfile/commandline.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The command-line mode runs without any window, splash or settings.
    if (const auto code = CommandLine::run(argc, argv))
        return *code;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Panelcrew"));
    // Ties the windows to the installed desktop entry (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.panelcrew.Panelcrew"));
    // Qt has taken its own options by now; what is left may name a layout file.
    QString layoutFile;
    if (const auto code = CommandLine::windowStart(QCoreApplication::arguments(), layoutFile))
        return *code;
    Startup startup(ProgramFolders::forProgram(QCoreApplication::applicationDirPath()));
    startup.setLayoutFile(layoutFile);
    startup.Main();
    return app.exec();
}
