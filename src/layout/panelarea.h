// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// The frame panels of the drawing area, drawn by this one widget. Each panel's
// place, look (plain or selected) and picture are data here: a border drag
// moves two columns of panels on every mouse move, and a widget per panel would
// pay a geometry change and a painter for each of them. Mouse events are passed
// on for the panel under the pointer, or for the panel that took the press
// while a button is held, with the pointer in twips relative to that panel's
// top-left corner.
class PanelArea : public QWidget
{
    Q_OBJECT

public:
    // Centred: shown at its size, shrunk to fit a smaller panel (the heads).
    // Stretched: covers the whole face (the plain blank).
    enum class Placement { Centred, Stretched };

    struct Panel
    {
        QRect geometry; // in this widget's pixels
        int appearance = 1; // 6 = selected, anything else plain
        bool visible = false;
        int pictureId = -1; // the id the picture was taken by; -1 = none
        Placement placement = Placement::Centred;
        QPixmap picture;
        QPixmap shown; // the picture fitted into the face, made when painted
    };

    explicit PanelArea(QWidget *parent);

    const QList<Panel> &panels() const { return m_panels; }
    // The setters note which pixels change; updateChanged() then asks for
    // their repaint, once for a whole batch of changes. New panels are hidden
    // and plain, without a picture.
    void setPanelCount(qsizetype count);
    void setPanel(qsizetype k, const QRect &geometry, int appearance, bool visible);
    void setPicture(qsizetype k, int pictureId, const QPixmap &picture, Placement placement);
    void updateChanged();

signals:
    void pressed(int index, int button, float x, float y);
    void moved(int index, int button, float x, float y);
    void released(int index, int button, float x, float y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int NoPress = -2;

    // The topmost shown panel at the point (the last one, as later panels lie
    // above earlier ones), -1 for none.
    int panelAt(QPoint pos) const;
    // Where a move goes: the panel that took the press while a button is
    // held, otherwise the panel under the pointer.
    int target(const QMouseEvent *event) const;
    void forward(QMouseEvent *event, int k, Qt::MouseButtons buttons,
                 void (PanelArea::*signal)(int, int, float, float));
    void paintPanel(QPainter &painter, Panel &panel);
    void markChanged(const QRect &rect);

    QList<Panel> m_panels;
    QList<QRect> m_changed; // what the setters changed since updateChanged()
    int m_pressed = NoPress; // the panel (or -1, none) that took the first press
};
