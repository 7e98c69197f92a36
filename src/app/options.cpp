// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include "forms/formdesign.h"
#include "platform/screenpointer.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

Options::Options(QWidget *parent)
    : ButtonOnlyDialog(parent)
    , m_label4(new QLabel(this))
    , m_butOk(new QPushButton(QStringLiteral("&Ok"), this))
    , m_butCancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Frame Options"));
    setFixedSize(5775 / FormDesign::TwipsPerPixel, 6180 / FormDesign::TwipsPerPixel);
    FormDesign::setBackground(this, FormDesign::Grey);
    setFont(FormDesign::font(8.25, false));
    setMouseTracking(true);

    m_label4->setObjectName(QStringLiteral("Label4"));
    m_label4->setGeometry(FormDesign::twips(60, 0, 5595, 1215));
    m_label4->setWordWrap(true);
    m_label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label4->setMouseTracking(true);
    m_label4->setText(QStringLiteral(
        "This screen allows you to customise panelcrew's options. Turning off the Startup "
        "screen's animation will reduce the time it takes to load Panelcrew. Removing the "
        "Panelcrew Characters from the frames may increase the speed of the program. Selecting "
        "a default location for  HTML files will reduce the time taken to locate the files you "
        "are looking for. You need to select a browser in order to preview files from within "
        "Panelcrew"));
    FormDesign::fitToBox(m_label4);

    m_butOk->setObjectName(QStringLiteral("butOk"));
    m_butOk->setGeometry(FormDesign::twips(1560, 5700, 1215, 375));
    m_butCancel->setObjectName(QStringLiteral("butCancel"));
    m_butCancel->setGeometry(FormDesign::twips(3180, 5700, 1215, 375));
    connect(m_butOk, &QPushButton::clicked, this, &ButtonOnlyDialog::accept);
    connect(m_butCancel, &QPushButton::clicked, this, &ButtonOnlyDialog::reject);
    setTabOrder(m_butOk, m_butCancel);
}

void Options::showEvent(QShowEvent *event)
{
    ButtonOnlyDialog::showEvent(event);
    if (event->spontaneous())
        return;
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.left() + (area.width() - outer.width()) / 2,
         area.top() + (area.height() - outer.height()) / 2);
}
