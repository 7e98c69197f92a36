// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpviewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Panelcrew Help"));
    m_browser->setObjectName(QStringLiteral("helpText"));
    // Links to web pages open in the desktop's browser; links inside the file
    // jump to their section.
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

HelpViewer *HelpViewer::showHelp(const QString &helpFile)
{
    // Owned by no window, so it stays open when the window it was asked from
    // closes; closing it only hides it until the next request. While a modal
    // dialog is open every other window is blocked, so the viewer is then made
    // a transient window of that dialog, which keeps it usable beside it,
    // without the dialog owning it.
    static QPointer<HelpViewer> viewer;
    if (!viewer)
        viewer = new HelpViewer;
    viewer->winId();
    const QWidget *modal = QApplication::activeModalWidget();
    viewer->windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);
    viewer->load(helpFile);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

bool HelpViewer::load(const QString &helpFile)
{
    QFile file(helpFile);
    if (helpFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        const QString shown
            = helpFile.isEmpty() ? QStringLiteral("(none)") : QDir::toNativeSeparators(helpFile);
        m_browser->setSearchPaths({});
        m_browser->setHtml(
            QStringLiteral("<h2>Help is not available</h2>"
                           "<p>The help file could not be opened:</p><p><tt>%1</tt></p>"
                           "<p>It belongs beside the program as <tt>Pchelp.hlp</tt>. "
                           "Reinstalling the program restores it.</p>")
                .arg(shown.toHtmlEscaped()));
        return false;
    }
    // Pictures the help file refers to are looked for beside it.
    m_browser->setSearchPaths({QFileInfo(helpFile).absolutePath()});
    m_browser->setHtml(QString::fromUtf8(file.readAll()));
    m_browser->verticalScrollBar()->setValue(0);
    return true;
}
