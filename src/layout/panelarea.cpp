// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/panelarea.h"

#include "forms/formdesign.h"

#include <QMouseEvent>
#include <QPaintEvent>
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

bool isSelected(int appearance)
{
    return appearance == 6;
}

// The box's line: a heavy dark border marks the selected frame.
int lineWidth(int appearance)
{
    return isSelected(appearance) ? 3 : 1;
}

QRect faceOf(const QRect &geometry, int appearance)
{
    const int line = lineWidth(appearance);
    return geometry.adjusted(line, line, -line, -line);
}

// Whether the union of two (non-empty) rectangles is a rectangle: one holds
// the other, or they share their columns (rows) and touch or overlap. Plain
// comparisons: this runs twice for every panel a drag moves.
bool unitesExactly(const QRect &a, const QRect &b)
{
    const bool columnsHold = a.left() <= b.left() && b.right() <= a.right();
    const bool columnsHeld = b.left() <= a.left() && a.right() <= b.right();
    const bool rowsHold = a.top() <= b.top() && b.bottom() <= a.bottom();
    const bool rowsHeld = b.top() <= a.top() && a.bottom() <= b.bottom();
    if ((columnsHold && rowsHold) || (columnsHeld && rowsHeld))
        return true;
    const bool rowsTouch = b.top() <= a.bottom() + 1 && a.top() <= b.bottom() + 1;
    const bool columnsTouch = b.left() <= a.right() + 1 && a.left() <= b.right() + 1;
    return (columnsHold && columnsHeld && rowsTouch) || (rowsHold && rowsHeld && columnsTouch);
}

QRect bounding(const QRect &a, const QRect &b)
{
    return QRect(QPoint(qMin(a.left(), b.left()), qMin(a.top(), b.top())),
                 QPoint(qMax(a.right(), b.right()), qMax(a.bottom(), b.bottom())));
}

} // namespace

PanelArea::PanelArea(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void PanelArea::setPanelCount(qsizetype count)
{
    for (qsizetype k = count; k < m_panels.size(); ++k) {
        if (m_panels[k].visible)
            markChanged(m_panels[k].geometry);
    }
    m_panels.resize(count);
    // A press taken by a panel that is gone holds nothing any more.
    if (m_pressed >= count)
        m_pressed = NoPress;
}

void PanelArea::setPanel(qsizetype k, const QRect &place, int appearance, bool visible)
{
    // No negative sizes: such a panel is empty, neither drawn nor hit.
    const QRect geometry(place.topLeft(), place.size().expandedTo(QSize(0, 0)));
    Panel &p = m_panels[k];
    if (p.geometry == geometry && p.appearance == appearance && p.visible == visible)
        return;
    if (p.visible)
        markChanged(p.geometry);
    if (visible)
        markChanged(geometry);
    p.geometry = geometry;
    p.appearance = appearance;
    p.visible = visible;
}

void PanelArea::setPicture(qsizetype k, int pictureId, const QPixmap &picture, Placement placement)
{
    Panel &p = m_panels[k];
    p.pictureId = pictureId;
    p.picture = picture;
    p.placement = placement;
    p.shown = QPixmap();
    if (p.visible)
        markChanged(p.geometry);
}

// A rectangle that continues the last one (the next panel of a column or a
// row, or the same panel's new place beside its old one) joins it, so a border
// drag comes to one or two rectangles however many panels it moves.
void PanelArea::markChanged(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    if (!m_changed.isEmpty() && unitesExactly(m_changed.last(), rect))
        m_changed.last() = bounding(m_changed.last(), rect);
    else
        m_changed.append(rect);
}

void PanelArea::updateChanged()
{
    for (const QRect &rect : std::as_const(m_changed))
        update(rect);
    m_changed.clear();
}

void PanelArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect bounds = event->rect();
    const QRegion &region = event->region();
    // In order, so a later panel covers an earlier one where they overlap.
    for (Panel &p : m_panels) {
        if (p.visible && bounds.intersects(p.geometry) && region.intersects(p.geometry))
            paintPanel(painter, p);
    }
}

// The box and the face as two plain fills (the pixels of a plain box frame:
// every pixel nearer an edge than the line width is the box's), then the
// picture in the middle of the face.
void PanelArea::paintPanel(QPainter &painter, Panel &p)
{
    const bool selected = isSelected(p.appearance);
    painter.fillRect(p.geometry, selected ? QColor(0, 0, 128) : QColor(Qt::black));
    const QRect face = faceOf(p.geometry, p.appearance);
    if (!face.isValid())
        return;
    painter.fillRect(face, selected ? QColor(255, 255, 224) : FormDesign::Grey);
    if (p.picture.isNull())
        return;
    // Fitted here, once per size, so that painting only copies pixels. Sizes
    // are the designed ones; a picture of a higher device pixel ratio is
    // fitted at its own ratio, so it stays as sharp as it was rendered.
    const QSize natural = p.picture.deviceIndependentSize().toSize();
    QSize size = face.size();
    if (p.placement == Placement::Centred) {
        const bool fits = natural.width() <= face.width() && natural.height() <= face.height();
        size = fits ? natural : natural.scaled(face.size(), Qt::KeepAspectRatio);
    }
    if (size == natural) {
        p.shown = p.picture;
    } else if (size != p.shown.deviceIndependentSize().toSize()) {
        const qreal ratio = p.picture.devicePixelRatio();
        p.shown
            = p.picture.scaled(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.shown.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(face.x() + (face.width() - size.width()) / 2,
                       face.y() + (face.height() - size.height()) / 2, p.shown);
}

int PanelArea::panelAt(QPoint pos) const
{
    for (qsizetype k = m_panels.size() - 1; k >= 0; --k) {
        if (m_panels[k].visible && m_panels[k].geometry.contains(pos))
            return int(k);
    }
    return -1;
}

int PanelArea::target(const QMouseEvent *event) const
{
    if (m_pressed != NoPress && event->buttons() != Qt::NoButton)
        return m_pressed;
    return panelAt(event->position().toPoint());
}

// Passes the event on for panel k; without a panel the event goes on to the
// drawing area behind, as it did past the empty space between panels.
void PanelArea::forward(QMouseEvent *event, int k, Qt::MouseButtons buttons,
                        void (PanelArea::*signal)(int, int, float, float))
{
    if (k < 0) {
        event->ignore();
        return;
    }
    const QPointF p
        = (event->position() - m_panels[k].geometry.topLeft()) * FormDesign::TwipsPerPixel;
    emit(this->*signal)(k, buttonState(buttons), float(p.x()), float(p.y()));
}

void PanelArea::mousePressEvent(QMouseEvent *event)
{
    // The first press decides where everything goes until the last button is
    // up, as a press on a widget holds the mouse for it.
    if (m_pressed == NoPress || (event->buttons() & ~event->button()) == Qt::NoButton)
        m_pressed = panelAt(event->position().toPoint());
    forward(event, m_pressed, event->buttons(), &PanelArea::pressed);
}

void PanelArea::mouseMoveEvent(QMouseEvent *event)
{
    const int k = target(event);
    if (event->buttons() == Qt::NoButton)
        m_pressed = NoPress;
    forward(event, k, event->buttons(), &PanelArea::moved);
}

void PanelArea::mouseReleaseEvent(QMouseEvent *event)
{
    const int k = m_pressed != NoPress ? m_pressed : panelAt(event->position().toPoint());
    if (event->buttons() == Qt::NoButton)
        m_pressed = NoPress;
    forward(event, k, event->buttons() | event->button(), &PanelArea::released);
}
