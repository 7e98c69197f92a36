// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

class QIODevice;

// The program's arguments, read before any application object exists.
// "--compile FILE" prints the frameset mark-up that Compile would place on the
// clipboard for that layout file (with "--html5", the layout as a whole HTML5
// page instead) without any window, splash or settings file; "--help" and
// "--version" print and exit. Otherwise the window starts, and a layout file
// named on its own is opened there. Qt's own window options (-platform,
// -style, ...) are accepted and left to the application object.
class CommandLine
{
public:
    // The exit code, or nothing when the window should start; then layoutFile
    // is the layout file to open there as an absolute path ("" for none).
    // arguments[0] is the program.
    static std::optional<int> run(const QStringList &arguments, QIODevice &out, QIODevice &err,
                                  QString &layoutFile);
    // run() on the process's own arguments, standard output and standard
    // error. Output that cannot be written (a full disk, a closed stream)
    // turns success into a failure with a message.
    static std::optional<int> run(int argc, char *argv[], QString &layoutFile);

    static QString helpText();
    static QString versionText();
};
