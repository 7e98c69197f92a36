// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpviewer.h"

#include "platform/windowhints.h"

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
    // closes; closing it only hides it until the next request.
    static QPointer<HelpViewer> viewer;
    if (!viewer)
        viewer = new HelpViewer;
    // Asked from a modal dialog, from the main window, or from the viewer
    // itself (which keeps the window it is above).
    QWidget *opener = QApplication::activeModalWidget();
    if (!opener)
        opener = QApplication::activeWindow();
    viewer->load(helpFile);
    viewer->show();
    if (opener != viewer)
        viewer->keepAbove(opener ? opener->windowHandle() : nullptr);
    else
        viewer->keepAbove(viewer->m_opener);
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void HelpViewer::keepAbove(QWindow *opener)
{
    if (m_opener)
        disconnect(m_opener, nullptr, this, nullptr);
    m_opener = opener;
    // While a modal dialog is open every other window is blocked: as the
    // dialog's transient window the viewer stays usable beside it, and the
    // window manager keeps it above the dialog, without the dialog owning it.
    winId();
    windowHandle()->setTransientParent(opener);
    WindowHints::setTransientFor(this, opener);
    if (!opener)
        return;
    // When that window closes, the viewer stays open above its owner.
    const QPointer<QWindow> owner = opener->transientParent();
    const auto passOn
        = [this, owner] { keepAbove(owner && owner->isVisible() ? owner.data() : nullptr); };
    connect(opener, &QWindow::visibleChanged, this, [passOn](bool visible) {
        if (!visible)
            passOn();
    });
    connect(opener, &QObject::destroyed, this, passOn);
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
