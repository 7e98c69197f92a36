// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class QWindow;

// Windows without a control box: no system menu, no minimise, maximise or
// close button. Qt's flags cannot say "a title but none of its buttons" to an
// X11 window manager, so the Motif hints are written here: the window may be
// moved (when it has a title) and resized (when its size is not fixed), and
// its frame is a border, a resize handle when sizable, and a title unless it
// is a splash window. On other platforms this does nothing.
class WindowHints
{
public:
    // The Motif hint words, as written: flags, functions, decorations.
    struct Motif
    {
        unsigned flags;
        unsigned functions;
        unsigned decorations;
    };
    static Motif noControlBox(const QWidget *window);

    // Writes the hints on the window's native window (created if need be);
    // call before the window is shown, since window managers read them when
    // the window is mapped.
    static void applyNoControlBox(QWidget *window);

    // Tells the window manager to keep a normal (non-dialog) window above its
    // owner, or nothing more when owner is null. Qt writes this only for
    // dialogs and similar windows, and clears it whenever it shows any other
    // window, so call it after the window is shown, again after every show.
    static void setTransientFor(QWidget *window, const QWindow *owner);

    // For a window's change event: a window that has no minimise or maximise
    // button goes back to its normal state when the window system minimises,
    // maximises or enlarges it to the full screen anyway (some window managers
    // draw those buttons whatever the hints say). A modal dialog thus never
    // disappears and leaves its blocked owner with nothing to click.
    static void refuseStateChange(QWidget *window);
};
