// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>

class QTextBrowser;

// The program's own help window: the help file is HTML and opens at its
// contents. There is one viewer per run, owned by no other window; asking for
// help again shows and raises it. It is kept above the window it was asked
// from, and above that window's owner once that window has closed.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Creates the viewer on first use, (re)loads the file and brings the
    // window to the front.
    static HelpViewer *showHelp(const QString &helpFile);

    // Shows the file from its top, or a message in its place when it cannot be
    // read. Returns whether the file was read.
    bool load(const QString &helpFile);

    QTextBrowser *browser() const { return m_browser; }

private:
    void keepAbove(QWindow *opener);

    QTextBrowser *m_browser;
    QPointer<QWindow> m_opener;
};
