// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowhints.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// The Motif window-manager hints (_MOTIF_WM_HINTS), as window managers read them.
enum : unsigned {
    // The flags word tells the window manager which of the following words to heed; a function or
    // decoration bit counts only when its word's flag is set.
    HintsFunctions = 1u << 0,
    HintsDecorations = 1u << 1,

    FunctionResize = 1u << 1,
    FunctionMove = 1u << 2,

    DecorationBorder = 1u << 1,
    DecorationResizeHandle = 1u << 2,
    DecorationTitle = 1u << 3,
};

// Blocks on the server's reply; passing 0 for only_if_exists creates the atom if it is not there
// yet, and a failed request gives XCB_ATOM_NONE, on which callers write nothing.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The X connection, for a top-level window on X11 only.
xcb_connection_t *x11Connection(const QWidget *window)
{
    // Child widgets have no frame of their own for the window manager, and other platforms have no
    // X connection, so both give null.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->isWindow())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

WindowHints::Motif WindowHints::noControlBox(const QWidget *window)
{
    const bool splash = window->windowType() == Qt::SplashScreen;
    const bool sizable = window->minimumSize() != window->maximumSize();
    // Starts from a bare border with no functions, so close, minimise and maximise are never
    // granted. A fixed-size normal window ends with functions 4 (move) and decorations 10 (border
    // and title); a sizable one gets 6 and 14; a splash keeps 0 and 2.
    Motif hints {HintsFunctions | HintsDecorations, 0, DecorationBorder};
    if (!splash) {
        hints.functions |= FunctionMove;
        hints.decorations |= DecorationTitle;
    }
    if (sizable && !splash) {
        hints.functions |= FunctionResize;
        hints.decorations |= DecorationResizeHandle;
    }
    return hints;
}

void WindowHints::applyNoControlBox(QWidget *window)
{
    xcb_connection_t *connection = x11Connection(window);
    if (!connection)
        return;
    const xcb_atom_t atom = internAtom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    const Motif hints = noControlBox(window);
    // flags, functions, decorations, input mode, status
    const std::array<uint32_t, 5> words {hints.flags, hints.functions, hints.decorations, 0, 0};
    // winId() creates the native window if it has none yet; the property's type is the hints atom
    // itself, in 32-bit words.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom,
                        atom, 32, uint32_t(words.size()), words.data());
    // Sent now rather than on the next pass of the event loop, so the hints are there before the
    // window is mapped.
    xcb_flush(connection);
}

void WindowHints::setTransientFor(QWidget *window, const QWindow *owner)
{
    xcb_connection_t *connection = x11Connection(window);
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    if (owner) {
        const auto ownerId = xcb_window_t(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &ownerId);
    } else {
        // Without an owner the property is removed, so the window manager no longer ties the
        // window to any.
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
}

void WindowHints::refuseStateChange(QWidget *window)
{
    if (!(window->windowState()
          & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // Not from inside the state change that the window system is delivering.
    QTimer::singleShot(0, window, [window] {
        // The window may have been hidden before the timer fired; the window as the timer's
        // context means the call is dropped if it was deleted.
        if (window->isVisible())
            window->setWindowState(Qt::WindowNoState);
    });
}
