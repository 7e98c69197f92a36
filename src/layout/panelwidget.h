// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QPixmap>

// One frame panel on the drawing area. It shows the frame's look (plain or
// selected) and its picture, and forwards mouse events with the pointer in
// twips relative to its own top-left corner.
class PanelWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr float TwipsPerPixel = 15.0f;

    PanelWidget(int index, QWidget *parent);

    int index() const { return m_index; }
    void setAppearance(int appearance);
    int appearance() const { return m_appearance; }
    // Centred: shown at its size, shrunk to fit a smaller panel (the heads).
    // Stretched: covers the whole face (the plain blank).
    enum class Placement { Centred, Stretched };
    // The picture and the id it was taken by (-1 = none), so that a sync
    // replaces it only when the frame's picture really changed.
    void setPicture(int pictureId, const QPixmap &picture,
                    Placement placement = Placement::Centred);
    int pictureId() const { return m_pictureId; }
    QPixmap picture() const { return m_picture; }

signals:
    void pressed(int index, int button, float x, float y);
    void moved(int index, int button, float x, float y);
    void released(int index, int button, float x, float y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_index;
    int m_appearance = 0;
    int m_pictureId = -1;
    Placement m_placement = Placement::Centred;
    QPixmap m_picture;
    QPixmap m_shown; // m_picture as painted: fitted into the panel
    qint64 m_shownFrom = 0;

    void fitPicture();
};
