// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

class QIODevice;

// The program's command-line mode: "--compile FILE" prints the frameset mark-up
// that Compile would place on the clipboard for that layout file (with "--html5",
// the layout as a whole HTML5 page instead), "--help" lists
// the options. It runs before any application object exists, so no window,
// splash or settings file is touched. Otherwise the window starts, and a layout
// file named on its own is opened there (windowStart()).
class CommandLine
{
public:
    // The exit code, or nothing when the arguments do not ask for this mode and
    // the program should start as usual. arguments[0] is the program.
    static std::optional<int> run(const QStringList &arguments, QIODevice &out, QIODevice &err);
    // run() on the process's own arguments, standard output and standard error.
    static std::optional<int> run(int argc, char *argv[]);

    // For the window, once Qt has taken its own options out of the arguments:
    // the layout file to open as an absolute path, "" when none is named.
    // Options Qt left are ignored, as they always were; "--" ends the options.
    // More than one file is a usage error: its exit code, after the message.
    static std::optional<int> windowStart(const QStringList &arguments, QString &layoutFile,
                                          QIODevice &err);
    // windowStart() writing to standard error.
    static std::optional<int> windowStart(const QStringList &arguments, QString &layoutFile);

    static QString helpText();
};
