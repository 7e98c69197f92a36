// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/form3.h"
#include "forms/formdesign.h"

#include "layout/layoutstate.h"
#include "layout/spinbutton.h"
#include "platform/screenpointer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    return label;
}

// Placeholder artwork until the drawn pictures arrive: a page outline split
// into three columns or three rows, with a few grey "text" strokes in each.
QPixmap layoutPicture(Qt::Orientation split)
{
    QPixmap pixmap(100, 125);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const QRect page(4, 4, 91, 116);
    const int parts = 3;
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    for (int i = 0; i < parts; ++i) {
        QRect part = split == Qt::Horizontal
            ? QRect(page.left() + page.width() * i / parts, page.top(), page.width() / parts,
                    page.height())
            : QRect(page.left(), page.top() + page.height() * i / parts, page.width(),
                    page.height() / parts);
        part.adjust(5, 6, -5, -5);
        for (int y = part.top(); y + 2 < part.bottom(); y += 6) {
            const int shorten = (y / 6) % 3 == 2 ? part.width() / 3 : 0;
            painter.drawLine(part.left(), y, part.right() - shorten, y);
        }
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(page);
    for (int i = 1; i < parts; ++i) {
        if (split == Qt::Horizontal) {
            const int x = page.left() + page.width() * i / parts;
            painter.drawLine(x, page.top(), x, page.bottom());
        } else {
            const int y = page.top() + page.height() * i / parts;
            painter.drawLine(page.left(), y, page.right(), y);
        }
    }
    return pixmap;
}

// Placeholder for the policeman artwork: a cartoon officer directing traffic,
// drawn in the free middle strip of the white panel between the two pictures.
QPixmap policemanPicture(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor navy(25, 35, 90);
    const QColor skin(250, 210, 170);
    const qreal cx = size.width() / 2.0;
    p.translate(cx, 8);
    p.setPen(QPen(Qt::black, 1.5));

    // Legs and boots.
    p.setBrush(navy);
    p.drawRect(QRectF(-22, 140, 18, 48));
    p.drawRect(QRectF(4, 140, 18, 48));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(-26, 184, 24, 9), 3, 3);
    p.drawRoundedRect(QRectF(2, 184, 24, 9), 3, 3);

    // Raised arm (stop sign with the white glove) and the other at the side.
    p.setBrush(navy);
    QPainterPath raised;
    raised.moveTo(22, 72);
    raised.lineTo(36, 40);
    raised.lineTo(45, 44);
    raised.lineTo(32, 84);
    raised.closeSubpath();
    p.drawPath(raised);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(41, 35), 8, 9);
    p.setBrush(navy);
    p.drawRect(QRectF(-36, 72, 12, 52));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-30, 128), 7, 7);

    // Tunic, belt and buttons.
    p.setBrush(navy);
    p.drawRoundedRect(QRectF(-26, 64, 52, 80), 10, 10);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(-26, 118, 52, 7));
    p.setBrush(QColor(230, 190, 40));
    p.drawRect(QRectF(-4, 118, 8, 7));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(0, 78 + i * 13), 2.5, 2.5);
    p.drawEllipse(QPointF(-13, 84), 4, 5); // badge

    // Head: face, nose, eyes, moustache.
    p.setBrush(skin);
    p.drawEllipse(QPointF(0, 44), 19, 21);
    p.drawEllipse(QPointF(0, 48), 4, 5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(-7, 40), 2, 2.5);
    p.drawEllipse(QPointF(7, 40), 2, 2.5);
    QPainterPath moustache;
    moustache.moveTo(-13, 56);
    moustache.quadTo(-6, 50, 0, 54);
    moustache.quadTo(6, 50, 13, 56);
    moustache.quadTo(0, 60, -13, 56);
    p.drawPath(moustache);

    // Tall helmet with its badge.
    p.setBrush(navy);
    QPainterPath helmet;
    helmet.moveTo(-21, 32);
    helmet.cubicTo(-22, 4, -12, -4, 0, -4);
    helmet.cubicTo(12, -4, 22, 4, 21, 32);
    helmet.closeSubpath();
    p.drawPath(helmet);
    p.drawEllipse(QPointF(0, -5), 4, 3);
    p.drawRect(QRectF(-23, 29, 46, 5));
    p.setBrush(QColor(220, 220, 230));
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? 3.0 : 7.0;
        const qreal a = i * M_PI / 5 - M_PI / 2;
        const QPointF pt(r * std::cos(a), 17 + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
    return pixmap;
}

} // namespace

Form3::Form3(LayoutState &state, QWidget *mainWindow)
    : ButtonOnlyDialog(mainWindow)
    , m_state(state)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("New Panelcrew"));
    if (mainWindow)
        setWindowIcon(mainWindow->windowIcon());
    resize(4965 / FormDesign::TwipsPerPixel, 5940 / FormDesign::TwipsPerPixel);
    FormDesign::setBackground(this, FormDesign::Grey);
    setFont(FormDesign::font(8.25, false));
    // Mouse moves without a button must arrive for the pointer reset.
    setMouseTracking(true);

    buildControls();
    applyTabOrder();

    // Load: columns, count 1.
    m_check1->setChecked(true);
    m_check2->setChecked(false);
    m_lblCols->setVisible(true);
    m_lblRows->setVisible(false);
    setCount(MinimumCount);
    updateOkButton();
    m_check2->setFocus();
}

void Form3::buildControls()
{
    m_label4
        = makeLabel(this, QStringLiteral("Label4"),
                    QStringLiteral("This screen is used to specify whether your frames will be "
                                   "ordered by Columns or Rows.  You will be able to add "
                                   "additional frames within this structure once you  have "
                                   "made your choice and pressed the Ok button."),
                    FormDesign::twips(120, 0, 4755, 855));
    m_label4->setWordWrap(true);

    m_label1 = makeLabel(this, QStringLiteral("Label1"),
                         QStringLiteral("How Would You Like Them Framed ?"),
                         FormDesign::twips(300, 1080, 4395, 255));
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label1->setFont(FormDesign::font(9.75, true));
    FormDesign::fitToWidth(m_label1);

    m_copPicture = makeLabel(this, QStringLiteral("CopPicture"), QString(),
                             FormDesign::twips(0, 1440, 4935, 3195));
    FormDesign::setBackground(m_copPicture, Qt::white);
    m_copPicture->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_copPicture->setAlignment(Qt::AlignCenter);
    m_copPicture->setPixmap(policemanPicture(m_copPicture->size() - QSize(4, 4)));
    m_copPicture->setMouseTracking(true);
    m_copPicture->installEventFilter(this);

    const QFont captionFont = FormDesign::font(9.75, true);
    m_label2 = makeLabel(m_copPicture, QStringLiteral("Label2"), QStringLiteral("Columns"),
                         FormDesign::twips(300, 180, 1035, 255));
    m_label3 = makeLabel(m_copPicture, QStringLiteral("Label3"), QStringLiteral("Rows"),
                         FormDesign::twips(3720, 180, 735, 315));
    for (QLabel *caption : {m_label2, m_label3}) {
        caption->setFont(captionFont);
        FormDesign::fitToWidth(caption);
        FormDesign::setBackground(caption, Qt::white);
    }

    m_image1 = makeLabel(m_copPicture, QStringLiteral("Image1"), QString(),
                         FormDesign::twips(120, 480, 1500, 1875));
    m_image1->setPixmap(layoutPicture(Qt::Horizontal));
    m_image2 = makeLabel(m_copPicture, QStringLiteral("Image2"), QString(),
                         FormDesign::twips(3240, 480, 1500, 1875));
    m_image2->setPixmap(layoutPicture(Qt::Vertical));
    for (QLabel *image : {m_image1, m_image2}) {
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
    }

    m_check1 = new QCheckBox(m_copPicture);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setGeometry(FormDesign::twips(660, 2520, 255, 315));
    m_check1->setAccessibleName(QStringLiteral("Columns"));
    m_check2 = new QCheckBox(m_copPicture);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_check2->setGeometry(FormDesign::twips(4020, 2460, 255, 375));
    m_check2->setAccessibleName(QStringLiteral("Rows"));
    for (QCheckBox *box : {m_check1, m_check2})
        FormDesign::setBackground(box, Qt::white);
    QPalette greyText = m_check1->palette();
    greyText.setColor(QPalette::WindowText, QColor(128, 128, 128));
    m_check1->setPalette(greyText);
    connect(m_check1, &QCheckBox::toggled, this, &Form3::onCheck1Toggled);
    connect(m_check2, &QCheckBox::toggled, this, &Form3::onCheck2Toggled);

    // Both count captions share one rectangle; only the one for the choice shows.
    m_lblCols = makeLabel(this, QStringLiteral("LblCols"),
                          QStringLiteral("How Many Columns Are Required?"),
                          FormDesign::twips(720, 4680, 3675, 255));
    m_lblRows
        = makeLabel(this, QStringLiteral("lblRows"), QStringLiteral("How Many Rows  Are Required?"),
                    FormDesign::twips(720, 4680, 3675, 255));
    for (QLabel *caption : {m_lblCols, m_lblRows}) {
        caption->setFont(captionFont);
        FormDesign::fitToWidth(caption);
    }
    FormDesign::setBackground(m_lblRows, FormDesign::Grey);

    m_label5 = makeLabel(this, QStringLiteral("Label5"), QString(),
                         FormDesign::twips(2100, 5040, 435, 435));
    m_label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_label5->setLineWidth(1);
    m_label5->setAlignment(Qt::AlignCenter);
    m_label5->setFont(FormDesign::font(13.5, true));

    m_spinButton1 = new SpinButton(this);
    m_spinButton1->setObjectName(QStringLiteral("SpinButton1"));
    m_spinButton1->setGeometry(FormDesign::twips(2640, 5040, 255, 435));
    connect(m_spinButton1, &SpinButton::spinUp, this, [this] {
        if (m_count < MaximumCount)
            setCount(m_count + 1);
    });
    connect(m_spinButton1, &SpinButton::spinDown, this, [this] {
        if (m_count > MinimumCount)
            setCount(m_count - 1);
    });

    m_command1 = new QPushButton(QStringLiteral("OK"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(FormDesign::twips(660, 5520, 1455, 375));
    m_command2 = new QPushButton(QStringLiteral("Cancel"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setGeometry(FormDesign::twips(2820, 5520, 1455, 375));
    connect(m_command1, &QPushButton::clicked, this, &Form3::onOk);
    connect(m_command2, &QPushButton::clicked, this, &Form3::onCancel);

    for (QLabel *label : findChildren<QLabel *>())
        label->setMouseTracking(true);
}

void Form3::applyTabOrder()
{
    // Only these take the focus; labels, pictures and the panel are skipped.
    for (QWidget *widget : findChildren<QWidget *>())
        widget->setFocusPolicy(Qt::NoFocus);
    for (QWidget *widget :
         std::initializer_list<QWidget *> {m_check2, m_check1, m_command1, m_command2})
        widget->setFocusPolicy(Qt::StrongFocus);
    m_spinButton1->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(m_check2, m_check1);
    QWidget::setTabOrder(m_check1, m_command1);
    QWidget::setTabOrder(m_command1, m_command2);
    QWidget::setTabOrder(m_command2, m_spinButton1);
}

QPoint Form3::centredOver(const QRect &outer, const QSize &size)
{
    return QPoint(outer.left() + (outer.width() - size.width()) / 2,
                  outer.top() + (outer.height() - size.height()) / 2);
}

void Form3::showEvent(QShowEvent *event)
{
    ButtonOnlyDialog::showEvent(event);
    if (event->spontaneous())
        return;
    QRect outer;
    if (m_mainWindow)
        outer = m_mainWindow->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        outer = screen->geometry();
    move(centredOver(outer, frameGeometry().size()));
}

bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_copPicture && event->type() == QEvent::MouseMove) {
        ScreenPointer::set(1);
    } else if ((watched == m_image1 || watched == m_image2)
               && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *image = static_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton
            && image->rect().contains(mouse->position().toPoint())) {
            watched == m_image1 ? chooseColumns() : chooseRows();
            return true;
        }
    }
    return ButtonOnlyDialog::eventFilter(watched, event);
}

void Form3::onCheck1Toggled(bool ticked)
{
    if (ticked) {
        m_lblCols->setVisible(true);
        m_lblRows->setVisible(false);
        m_check2->setChecked(false);
    }
    updateOkButton();
}

void Form3::onCheck2Toggled(bool ticked)
{
    if (ticked) {
        m_check1->setChecked(false);
        m_lblCols->setVisible(false);
        m_lblRows->setVisible(true);
    }
    updateOkButton();
}

void Form3::chooseColumns()
{
    m_check1->setChecked(true);
    m_check2->setChecked(false);
    updateOkButton();
}

void Form3::chooseRows()
{
    m_check2->setChecked(true);
    m_check1->setChecked(false);
    updateOkButton();
}

void Form3::updateOkButton()
{
    m_command1->setEnabled(m_check1->isChecked() || m_check2->isChecked());
}

void Form3::setCount(int count)
{
    m_count = count;
    m_label5->setText(QString::number(count));
}

void Form3::onOk()
{
    // The count of the other orientation keeps its earlier value.
    const auto count = static_cast<qint16>(m_label5->text().toInt());
    if (m_check1->isChecked()) {
        m_state.Orientation = QStringLiteral("Cols");
        m_state.ColumnCount = count;
    }
    if (m_check2->isChecked()) {
        m_state.Orientation = QStringLiteral("Rows");
        m_state.RowCount = count;
    }
    accept();
}

void Form3::onCancel()
{
    m_state.DialogCancelled = true;
    reject();
}
