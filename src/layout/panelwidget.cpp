// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/panelwidget.h"

#include "forms/formdesign.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The button state of a mouse event as the layout rules count it: 1 = left.
int buttonState(Qt::MouseButtons buttons)
{
    int state = 0;
    if (buttons & Qt::LeftButton)
        state |= 1;
    if (buttons & Qt::RightButton)
        state |= 2;
    if (buttons & Qt::MiddleButton)
        state |= 4;
    return state;
}

} // namespace

PanelWidget::PanelWidget(int index, QWidget *parent)
    : QFrame(parent)
    , m_index(index)
{
    // Every element of the panel array carries the array's name; index() tells them apart.
    setObjectName(QStringLiteral("Frame1"));
    setMouseTracking(true);
    setAppearance(1);
}

void PanelWidget::setAppearance(int appearance)
{
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    QPalette pal = palette();
    if (appearance == 6) {
        // The selected frame: a heavy dark border around a light face.
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(3);
        pal.setColor(QPalette::Window, QColor(255, 255, 224));
        pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        pal.setColor(QPalette::Window, FormDesign::Grey);
        pal.setColor(QPalette::WindowText, Qt::black);
    }
    setPalette(pal);
    fitPicture();
    update();
}

void PanelWidget::setPicture(int pictureId, const QPixmap &picture, Placement placement)
{
    m_pictureId = pictureId;
    m_picture = picture;
    m_placement = placement;
    fitPicture();
    update();
}

void PanelWidget::paintEvent(QPaintEvent *)
{
    // The box and the face as two plain fills: the pixels of a plain box
    // frame (every pixel nearer an edge than the line width is the box's), at a
    // fraction of the style's cost. A drag repaints two columns of panels on
    // every mouse move.
    QPainter painter(this);
    const int line = lineWidth();
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    const QRect face = rect().adjusted(line, line, -line, -line);
    if (face.isValid())
        painter.fillRect(face, palette().color(QPalette::Window));
    if (m_shown.isNull())
        return;
    const QRect inner = contentsRect();
    painter.drawPixmap(inner.x() + (inner.width() - m_shown.width()) / 2,
                       inner.y() + (inner.height() - m_shown.height()) / 2, m_shown);
}

void PanelWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitPicture();
}

// The picture centred in the panel, shrunk to fit where the panel is smaller,
// or stretched over the whole face; scaled here, once per size, so that
// painting only copies pixels.
void PanelWidget::fitPicture()
{
    const QSize inner = contentsRect().size();
    if (m_picture.isNull() || inner.isEmpty()) {
        m_shown = QPixmap();
        return;
    }
    QSize size = inner;
    if (m_placement == Placement::Centred) {
        const bool fits
            = m_picture.width() <= inner.width() && m_picture.height() <= inner.height();
        size = fits ? m_picture.size() : m_picture.size().scaled(inner, Qt::KeepAspectRatio);
    }
    if (size == m_picture.size())
        m_shown = m_picture;
    else if (size != m_shown.size() || m_shownFrom != m_picture.cacheKey())
        m_shown = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_shownFrom = m_picture.cacheKey();
}

void PanelWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = event->position() * TwipsPerPixel;
    emit pressed(m_index, buttonState(event->buttons()), float(p.x()), float(p.y()));
}

void PanelWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = event->position() * TwipsPerPixel;
    emit moved(m_index, buttonState(event->buttons()), float(p.x()), float(p.y()));
}

void PanelWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = event->position() * TwipsPerPixel;
    emit released(m_index, buttonState(event->buttons() | event->button()), float(p.x()),
                  float(p.y()));
}
