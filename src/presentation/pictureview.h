// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

// A picture shown at its natural size that small pictures can be stamped into:
// a mask combined with AND clears the shape, a sprite combined with OR paints
// it, so the sprite's black and the mask's white leave the picture alone.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    explicit PictureView(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

    // Top-left corner of a stamp of the given size centred on centre: centre
    // minus half the size, rounded to the nearest pixel, halves to the even one.
    static QPoint stampOrigin(const QPoint &centre, const QSize &size);

    // Stamps the mask, then the sprite, centred on centre (in the picture's
    // designed pixels) and repaints the stamped square at once, so it is on
    // screen when this returns. A picture of a higher device pixel ratio takes
    // stamps of its own ratio, copied at its device pixels.
    void stamp(const QImage &mask, const QImage &sprite, const QPoint &centre);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
