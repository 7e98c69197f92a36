// SPDX-License-Identifier: GPL-3.0-or-later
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
    Startup startup(QCoreApplication::applicationDirPath());
    startup.Main();
    return app.exec();
}
