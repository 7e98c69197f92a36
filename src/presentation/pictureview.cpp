// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/pictureview.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

int roundHalfEven(double value)
{
    if (std::abs(value - std::trunc(value)) == 0.5)
        return int(2.0 * std::round(value / 2.0));
    return int(std::round(value));
}

} // namespace

PictureView::PictureView(QWidget *parent)
    : QWidget(parent)
{
}

void PictureView::setPicture(const QImage &picture)
{
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

QPoint PictureView::stampOrigin(const QPoint &centre, const QSize &size)
{
    return QPoint(roundHalfEven(centre.x() - size.width() / 2.0),
                  roundHalfEven(centre.y() - size.height() / 2.0));
}

void PictureView::stamp(const QImage &mask, const QImage &sprite, const QPoint &centre)
{
    if (m_picture.isNull())
        return;
    // The stamps fall where the designed pixels put them, but are copied pixel
    // for pixel at the picture's own density: on a high-density screen a hole
    // is as sharp as the picture around it.
    const qreal ratio = m_picture.devicePixelRatio();
    const auto placed = [&](const QImage &image) {
        const QSizeF designed = image.deviceIndependentSize();
        const QPoint origin = stampOrigin(centre, designed.toSize());
        return QRect(QPoint(qRound(origin.x() * ratio), qRound(origin.y() * ratio)), image.size());
    };
    const QRect maskRect = placed(mask);
    const QRect spriteRect = placed(sprite);
    // Raster operations on device pixels: all three as plain pixel grids.
    m_picture.setDevicePixelRatio(1);
    QImage maskPixels = mask;
    maskPixels.setDevicePixelRatio(1);
    QImage spritePixels = sprite;
    spritePixels.setDevicePixelRatio(1);
    QPainter painter(&m_picture);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(maskRect.topLeft(), maskPixels);
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(spriteRect.topLeft(), spritePixels);
    painter.end();
    m_picture.setDevicePixelRatio(ratio);
    const QRectF stamped = QRectF(maskRect | spriteRect);
    repaint(QRectF(stamped.topLeft() / ratio, stamped.size() / ratio).toAlignedRect());
}

void PictureView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area
        = event->rect() & QRect(QPoint(0, 0), m_picture.deviceIndependentSize().toSize());
    if (area.isEmpty())
        return;
    // The picture's device pixels under the area, one for one on a screen of
    // the picture's own density.
    const qreal ratio = m_picture.devicePixelRatio();
    painter.drawImage(QRectF(area), m_picture,
                      QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}
