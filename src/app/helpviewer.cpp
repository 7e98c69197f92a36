// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpviewer.h"

#include "app/helpplacement.h"
#include "forms/outerframeplacement.h"
#include "platform/windowhints.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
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
    resize(WantedSize);
}

HelpViewer *HelpViewer::showHelp(const QString &helpFile, const QRect &mainWindow,
                                 int toolbarBottom)
{
    // Owned by no window, so it stays open when the window it was asked from
    // closes; closing it only hides it until the next request.
    static QPointer<HelpViewer> viewer;
    if (!viewer)
        viewer = new HelpViewer;
    viewer->load(helpFile);
    if (!viewer->m_placed && mainWindow.isValid()) {
        viewer->m_placed = true;
        // Placed before it is mapped, so the window manager takes that place.
        viewer->winId();
        viewer->placeBeside(mainWindow, toolbarBottom);
    }
    viewer->show();
    // A modal dialog blocks every other window: as the dialog's transient
    // window the viewer stays usable beside it. Asked from the viewer itself,
    // the dialog is still the modal one.
    QWidget *modal = QApplication::activeModalWidget();
    viewer->keepAbove(modal && modal != viewer ? modal->windowHandle() : nullptr);
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void HelpViewer::placeBeside(const QRect &mainWindow, int toolbarBottom)
{
    const QScreen *screen = QGuiApplication::screenAt(mainWindow.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Sized and placed by the outer frame, again once the window manager has
    // put its frame on.
    OuterFramePlacement::placeAndSize(this, [=](const QMargins &frame) {
        return HelpPlacement::place(area, mainWindow, toolbarBottom, WantedSize.grownBy(frame),
                                    MinimumSize.grownBy(frame));
    });
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    // As every other viewer: Escape closes it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::keepAbove(QWindow *opener)
{
    if (m_opener)
        disconnect(m_opener, nullptr, this, nullptr);
    m_opener = opener;
    // The window manager keeps it above the dialog, without the dialog
    // owning it.
    winId();
    windowHandle()->setTransientParent(opener);
    WindowHints::setTransientFor(this, opener);
    if (!opener)
        return;
    // When that dialog closes, the viewer stays open, above the dialog's owner
    // only when that is a modal dialog too.
    const QPointer<QWindow> owner = opener->transientParent();
    const auto passOn = [this, owner] {
        keepAbove(owner && owner->isVisible() && owner->modality() != Qt::NonModal ? owner.data()
                                                                                   : nullptr);
    };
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
