// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Places a window by its outer frame (title bar and borders included). A
// window manager adds its frame only when it takes the window on, so a window
// placed just before that is placed by its bare size; it is placed again, once,
// when it first appears on the screen and its frame is known. Without a window
// manager the frame is the window itself and the second placement changes
// nothing.
class OuterFramePlacement : public QObject
{
    Q_OBJECT

public:
    // Top-left corner of the outer frame, for the frame's size.
    using Rule = std::function<QPoint(const QSize &outer)>;

    static void place(QWidget *window, Rule rule);

    // For a window whose size follows from its place as well: the outer
    // frame's rectangle, for the frame's margins (zero before the window
    // manager has put its frame on).
    using SizingRule = std::function<QRect(const QMargins &frame)>;
    static void placeAndSize(QWidget *window, SizingRule rule);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OuterFramePlacement(QWidget *window, SizingRule rule);
    void apply();

    QWidget *m_window;
    SizingRule m_rule;
};
