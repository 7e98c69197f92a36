// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>

class QTextBrowser;

// The program's own help window: the help file is HTML and opens at its
// contents. There is one viewer per run, owned by no other window; asking for
// help again shows and raises it, and Escape closes it. It first opens beside
// the main window. Asked from a modal dialog, it is kept above the dialog (and
// usable beside it) until the dialog closes; otherwise it is a window like
// any other, which the main window may cover when the user works there.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Creates the viewer on first use, (re)loads the file and brings the
    // window to the front. The first time it is shown it is placed beside
    // mainWindow (its outer frame on the screen), never over the toolbar that
    // ends at toolbarBottom; without a main window the window system places it.
    static HelpViewer *showHelp(const QString &helpFile, const QRect &mainWindow = {},
                                int toolbarBottom = 0);

    // The size the viewer opens at where the screen has room, and the least
    // it is made to fit beside the main window.
    static constexpr QSize WantedSize {640, 560};
    static constexpr QSize MinimumSize {420, 360};

    // Shows the file from its top, or a message in its place when it cannot be
    // read. Returns whether the file was read.
    bool load(const QString &helpFile);

    QTextBrowser *browser() const { return m_browser; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void keepAbove(QWindow *opener);
    void placeBeside(const QRect &mainWindow, int toolbarBottom);

    QTextBrowser *m_browser;
    QPointer<QWindow> m_opener;
    bool m_placed = false;
};
