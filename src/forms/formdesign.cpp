// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/formdesign.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

// Each value is divided separately with integer division, which truncates: twips(100, 29, 7, 14)
// gives the rectangle (6, 1, 0, 0), so any size under 15 twips becomes zero pixels.
QRect FormDesign::twips(int left, int top, int width, int height)
{
    return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel,
                 height / TwipsPerPixel);
}

QFont FormDesign::font(qreal pointSize, bool bold)
{
    // The family comes from the platform's general font, and the style hint steers font matching
    // toward a sans-serif face when that family has to be replaced.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void FormDesign::setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    // Without auto-fill the Window colour set above would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

void FormDesign::setDisabledTextGrey(QWidget *window)
{
    QPalette palette = window->palette();
    // Only the Disabled colour group changes; active and inactive text keep their colours.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    window->setPalette(palette);
}

void FormDesign::fitToWidth(QLabel *label)
{
    QFont font = label->font();
    const int room = label->contentsRect().width();
    // The size drops in quarter-point steps while the single-line advance is wider than the
    // contents rectangle, and stops at 6 points even if the text still overflows; from 8.25 that
    // is at most nine steps.
    while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

void FormDesign::fitToBox(QLabel *label)
{
    QFont font = label->font();
    while (font.pointSizeF() > 6.0) {
        // The text is measured word-wrapped inside the contents rectangle; the width is checked as
        // well because a single word longer than the line still runs past it.
        const QRect needed = QFontMetrics(font).boundingRect(label->contentsRect(),
                                                             Qt::TextWordWrap, label->text());
        if (needed.height() <= label->contentsRect().height()
            && needed.width() <= label->contentsRect().width())
            break;
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label->setFont(font);
}
