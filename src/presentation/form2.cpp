// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/form2.h"

#include "forms/formdesign.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <array>
#include <utility>

namespace {

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &rect)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// A bullet hole: dark centre, grey torn rim.
void drawHole(QPainter &p, const QPointF &centre)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(centre, 3.5, 3.5);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(centre, 2.0, 2.0);
}

} // namespace

Form2::Form2(std::function<void()> showMain, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint)
    , m_showMain(std::move(showMain))
    , m_picView(makeLabel(this, QStringLiteral("PicView"), FormDesign::twips(0, 0, 3375, 4395)))
    , m_label2(makeLabel(this, QStringLiteral("Label2"), FormDesign::twips(840, 5460, 1815, 315)))
    , m_label1(makeLabel(this, QStringLiteral("Label1"), FormDesign::twips(60, 4440, 3255, 915)))
    , m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString());
    setFixedSize(3360 / FormDesign::TwipsPerPixel, 5775 / FormDesign::TwipsPerPixel);
    FormDesign::setBackground(this, FormDesign::Grey);

    m_picView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picView->setPixmap(stillPicture());

    m_label2->setFont(FormDesign::font(8.25, true));
    m_label2->setText(QStringLiteral("Panelcrew") + QStringLiteral(" v") + QStringLiteral("1.051"));

    m_label1->setFont(FormDesign::font(8.25, true));
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setText(
        QStringLiteral("Made by the Panelcrew team. See the help for more about the program."));

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(StillMilliseconds);
    connect(m_timer1, &QTimer::timeout, this, &Form2::unload);
}

void Form2::start()
{
    if (m_unloaded)
        return;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.left() + (area.width() - outer.width()) / 2,
             area.top() + (area.height() - outer.height()) / 2);
    }
    show();
    m_timer1->start();
}

void Form2::unload()
{
    if (m_unloaded)
        return;
    close();
}

void Form2::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (m_unloaded)
        return;
    // Marked before the callback, which may ask to close the splash again.
    m_unloaded = true;
    m_timer1->stop();
    // Off the screen before the hand-over: the main window's first run opens
    // the options dialog from inside it, and that request to close the splash
    // finds this close already under way.
    hide();
    if (m_showMain)
        m_showMain();
}

QPixmap Form2::stillPicture()
{
    // Placeholder title card until the drawn artwork arrives: a cinema-poster
    // banner with the name, a skyline, and the lettering shot into the bottom.
    QPixmap pixmap(220, 289);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 289);
    sky.setColorAt(0.0, QColor(20, 24, 60));
    sky.setColorAt(0.65, QColor(150, 60, 40));
    sky.setColorAt(1.0, QColor(235, 170, 70));
    p.fillRect(pixmap.rect(), sky);

    // Moon and city skyline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 240, 200));
    p.drawEllipse(QPointF(172, 92), 18, 18);
    p.setBrush(QColor(15, 15, 25));
    const std::array<std::pair<int, int>, 11> blocks {{{0, 42},
                                                       {18, 70},
                                                       {34, 55},
                                                       {52, 90},
                                                       {70, 60},
                                                       {92, 110},
                                                       {110, 75},
                                                       {132, 95},
                                                       {152, 58},
                                                       {172, 82},
                                                       {196, 66}}};
    for (const auto &[left, height] : blocks)
        p.drawRect(QRectF(left, 214 - height, 26, height));
    p.setBrush(QColor(240, 210, 90));
    for (const auto &[left, height] : blocks)
        for (int y = 214 - height + 8; y < 206; y += 14)
            p.drawRect(QRectF(left + 6, y, 4, 5));

    // Banner with the name.
    p.setBrush(QColor(200, 30, 30));
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(8, 14, 204, 48));
    QFont title = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    title.setStyleHint(QFont::SansSerif);
    title.setBold(true);
    title.setPixelSize(30);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    QPainterPath name;
    name.addText(0, 0, title, QStringLiteral("Panelcrew"));
    const QRectF bounds = name.boundingRect();
    const qreal scale = qMin(1.0, 188.0 / bounds.width());
    p.save();
    p.translate(110 - bounds.center().x() * scale, 38 - bounds.center().y() * scale);
    p.scale(scale, scale);
    p.setPen(QPen(Qt::black, 2.5));
    p.setBrush(QColor(255, 225, 60));
    p.drawPath(name);
    p.restore();

    // Strip below the skyline where the lettering is shot in.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 225, 200));
    p.drawRect(QRectF(0, 214, 220, 75));

    // "PC" traced in holes across the strip, in four strokes.
    QVector<QPointF> holes;
    for (int y = 226; y <= 270; y += 6)
        holes << QPointF(72, y); // P stem
    for (int i = 0; i <= 6; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 6;
        holes << QPointF(78 + 14 * std::cos(a), 237 + 11 * std::sin(a)); // P bowl
    }
    for (int i = 0; i <= 9; ++i) {
        const qreal a = M_PI / 4 + i * (3 * M_PI / 2) / 9;
        holes << QPointF(150 + 20 * std::cos(a), 248 - 22 * std::sin(a)); // C
    }
    for (const QPointF &centre : holes)
        drawHole(p, centre);
    return pixmap;
}
