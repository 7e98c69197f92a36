// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QLabel;
class QWidget;

// The designed look shared by the windows: positions given in twips, the
// light-grey face, the label fonts, and captions fitted to their rectangles.
class FormDesign
{
public:
    static constexpr int TwipsPerPixel = 15;
    static inline const QColor Grey {192, 192, 192};

    static QRect twips(int left, int top, int width, int height);
    // The platform's default sans-serif at a classic point size (8.25, 9.75, 13.5).
    static QFont font(qreal pointSize, bool bold);
    static void setBackground(QWidget *widget, const QColor &colour);
    // Disabled captions in a darker grey, readable on the grey face.
    static void setDisabledTextGrey(QWidget *window);
    // The rectangles were measured for a narrower face than the default here:
    // shrink a one-line caption, or a wrapped text, until it fits instead of clipping.
    static void fitToWidth(QLabel *label);
    static void fitToBox(QLabel *label);
};
