// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowsystemguard.h"

#include <QList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// One Qt message kept for later. The log context only points at its file, function and category
// texts, so they are copied.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line;
    QString text;
};

QList<HeldMessage> &heldMessages()
{
    // A single list shared by the static handler and the destructor.
    static QList<HeldMessage> messages;
    return messages;
}

// The platform asked for: an argument names it before the environment does.
QString &platform()
{
    static QString name;
    return name;
}

// What is missing, from what the environment names: the platform, the X
// display and the Wayland display.
QString failureLine(const QString &platform, const QString &display, const QString &waylandDisplay)
{
    const QString start = QStringLiteral("panelcrew: cannot open the window: ");
    // Naming no platform counts as a desktop one, as do names that start with xcb or wayland, such
    // as "wayland-egl".
    const bool desktopPlatform = platform.isEmpty() || platform.startsWith(QLatin1String("xcb"))
        || platform.startsWith(QLatin1String("wayland"));
    if (!desktopPlatform)
        return start + QStringLiteral("the platform \"%1\" cannot be started").arg(platform);
    // When both variables are set, DISPLAY is the one named.
    if (display.isEmpty() && waylandDisplay.isEmpty())
        return start + QStringLiteral("there is no display (DISPLAY is not set)");
    if (!display.isEmpty())
        return start + QStringLiteral("the display \"%1\" cannot be reached").arg(display);
    return start + QStringLiteral("the display \"%1\" cannot be reached").arg(waylandDisplay);
}

} // namespace

WindowSystemGuard::WindowSystemGuard(int argc, char *argv[])
    : m_previous(qInstallMessageHandler(&WindowSystemGuard::handle))
{
    platform() = qEnvironmentVariable("QT_QPA_PLATFORM");
    // The environment comes first and arguments override it, the last one winning. "--" ends the
    // scan, and a trailing -platform without a value is ignored.
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--")
            break;
        if ((a == "-platform" || a == "--platform") && i + 1 < argc)
            platform() = QString::fromLocal8Bit(argv[++i]);
        else if (a.startsWith("-platform=") || a.startsWith("--platform="))
            platform() = QString::fromLocal8Bit(a.mid(a.indexOf('=') + 1));
    }
}

WindowSystemGuard::~WindowSystemGuard()
{
    // Restored before the replay, so the replayed messages go to the previous handler instead of
    // back into the list.
    qInstallMessageHandler(m_previous);
    // Exchanging empties the shared list, and each held message is replayed once, in its original
    // order.
    const QList<HeldMessage> messages = std::exchange(heldMessages(), {});
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

void WindowSystemGuard::handle(QtMsgType type, const QMessageLogContext &context,
                               const QString &text)
{
    // Messages that are not fatal are held, not printed, until the destructor passes them on.
    if (type != QtFatalMsg) {
        heldMessages().append({type, QByteArray(context.file), QByteArray(context.function),
                               QByteArray(context.category), context.line, text});
        return;
    }
    // Returning would abort the process; nothing started is left to clean up.
    const QString line = failureLine(platform(), qEnvironmentVariable("DISPLAY"),
                                     qEnvironmentVariable("WAYLAND_DISPLAY"));
    std::fputs(qPrintable(line + u'\n'), stderr);
    std::fflush(stderr);
    // _Exit ends the process with code 1 and runs no exit handlers or destructors, so held
    // messages are dropped and only the failure line is printed.
    std::_Exit(1);
}
