// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/form3.h"
#include "forms/artwork.h"
#include "forms/formdesign.h"
#include "forms/outerframeplacement.h"

#include "layout/layoutstate.h"
#include "layout/spinbutton.h"
#include "platform/screenpointer.h"
#include "presentation/picturestore.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

// The label is a child of parent, which owns and deletes it. Geometry is in pixels, already
// converted from twips by the caller.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    return label;
}

} // namespace

// The layout state is written only by OK (orientation and count) or Cancel (the cancelled mark).
// Closing any other way leaves it untouched here.
Form3::Form3(LayoutState &state, QWidget *mainWindow)
    : ButtonOnlyDialog(mainWindow)
    , m_state(state)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("New Panelcrew"));
    if (mainWindow)
        setWindowIcon(mainWindow->windowIcon());
    // The size is designed in twips. Dividing by TwipsPerPixel gives pixels, so 4965 twips at 15
    // per pixel make 331.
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
    // Focus starts on the Rows box, the first stop of the tab order set in applyTabOrder.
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
    m_copPicture->setPixmap(PictureStore::Form4().image(3));
    m_copPicture->setMouseTracking(true);
    // The picture's move events are filtered so that moving over it resets the screen pointer.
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
    m_image1->setPixmap(Artwork::columnsDrawing());
    m_image2 = makeLabel(m_copPicture, QStringLiteral("Image2"), QString(),
                         FormDesign::twips(3240, 480, 1500, 1875));
    m_image2->setPixmap(Artwork::rowsDrawing());
    for (QLabel *image : {m_image1, m_image2}) {
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setCursor(Qt::PointingHandCursor);
        // Releases on either drawing are filtered; a left click inside one picks that orientation,
        // as ticking its box would.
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
    // Ticking one box unticks the other through these handlers. Unticking the only ticked box
    // leaves both clear, and updateOkButton then disables OK.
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
    // The count stays within MinimumCount and MaximumCount. A press at either limit changes
    // nothing.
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

    // Labels get mouse tracking so that moves without a pressed button produce events over them
    // too, not only over the dialog.
    for (QLabel *label : findChildren<QLabel *>())
        label->setMouseTracking(true);
}

// Every child is made unfocusable first, then only the two boxes, the two buttons and the spin
// button take focus again. Tab goes Rows, Columns, OK, Cancel, spin button.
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

// Centres size inside outer. For example, outer at (100, 50) sized 800x600 and size 400x300 give
// (300, 200). A size larger than outer gives a point left of or above outer.
QPoint Form3::centredOver(const QRect &outer, const QSize &size)
{
    return QPoint(outer.left() + (outer.width() - size.width()) / 2,
                  outer.top() + (outer.height() - size.height()) / 2);
}

void Form3::showEvent(QShowEvent *event)
{
    ButtonOnlyDialog::showEvent(event);
    // A spontaneous show, one the window system sends, keeps the current position. Only a show the
    // program starts places the dialog again.
    if (event->spontaneous())
        return;
    QRect outer;
    if (m_mainWindow)
        outer = m_mainWindow->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        outer = screen->geometry();
    // The lambda holds a copy of the rectangle found here, so placement uses the main window or
    // screen geometry at show time.
    OuterFramePlacement::place(this,
                               [outer](const QSize &size) { return centredOver(outer, size); });
}

bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_copPicture && event->type() == QEvent::MouseMove) {
        // The move is not consumed; it still reaches the base filter after the pointer is set.
        ScreenPointer::set(1);
    } else if ((watched == m_image1 || watched == m_image2)
               && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *image = static_cast<QWidget *>(watched);
        // Only a left release inside the drawing counts, so moving off the drawing before release
        // picks nothing. A counted release is consumed.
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
        // Unticking Rows calls onCheck2Toggled(false), which only updates the OK button.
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
    // setChecked emits toggled only on a change, so an already ticked box sends no signal. The
    // explicit untick and update keep the state right either way.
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
    // The label text is what onOk reads. m_count only drives the spin limits, so both are set
    // together.
    m_count = count;
    m_label5->setText(QString::number(count));
}

void Form3::onOk()
{
    // The count of the other orientation keeps its earlier value.
    const auto count = static_cast<qint16>(m_label5->text().toInt());
    // Only the ticked orientation's count is written. With neither ticked, OK is disabled, so this
    // is never reached.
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
    // Cancel leaves the orientation and both counts as they were and only sets the cancelled mark.
    m_state.DialogCancelled = true;
    reject();
}
