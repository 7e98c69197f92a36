// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Held while the application object is made. When no window system can be
// reached (most often: no display at all), Qt gives up with several lines
// about platform plugins and an abort. Instead the program ends with one line
// on standard error that says what is missing, and the exit code 1. The
// messages Qt gives meanwhile are held back and passed on once it has started.
class WindowSystemGuard
{
public:
    // The program's arguments, for a platform chosen there (-platform).
    WindowSystemGuard(int argc, char *argv[]);
    ~WindowSystemGuard();
    WindowSystemGuard(const WindowSystemGuard &) = delete;
    WindowSystemGuard &operator=(const WindowSystemGuard &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler m_previous;
};
