// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/captionframe.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {

// The caption starts a little in from the left corner, as on a group frame.
constexpr int CaptionIndent = 8;
constexpr int CaptionPadding = 2;

} // namespace

CaptionFrame::CaptionFrame(QWidget *parent)
    : QGroupBox(parent)
{
}

QRect CaptionFrame::captionRect() const
{
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(title()) + 2 * CaptionPadding;
    return QRect(CaptionIndent, 0, qMin(width, qMax(0, this->width() - 2 * CaptionIndent)),
                 metrics.height());
}

void CaptionFrame::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // An etched line on the edges. The styles lower their outline below a
    // caption (some by asking the widget itself), so it is drawn here.
    qDrawShadeRect(&painter, rect(), palette(), true, 1, 0);

    const QRect caption = captionRect();
    if (caption.isEmpty())
        return;
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
