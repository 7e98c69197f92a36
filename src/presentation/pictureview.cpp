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
    const QRect maskRect(stampOrigin(centre, mask.size()), mask.size());
    const QRect spriteRect(stampOrigin(centre, sprite.size()), sprite.size());
    QPainter painter(&m_picture);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(maskRect.topLeft(), mask);
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(spriteRect.topLeft(), sprite);
    painter.end();
    repaint(maskRect | spriteRect);
}

void PictureView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect() & m_picture.rect();
    if (!area.isEmpty())
        painter.drawImage(area.topLeft(), m_picture, area);
}
