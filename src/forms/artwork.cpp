// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap canvas()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void questionMark(QPainter &p)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(28);
    p.setFont(font);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
}

void draw(QPainter &p, const QString &name)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(Qt::black, 1.5);
    if (name == QLatin1String("butPreview")) { // a film projector
        p.setPen(outline);
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(6, 14, 16, 11);
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(5, 4, 9, 9);
        p.drawEllipse(14, 4, 9, 9);
        p.setBrush(QColor(255, 240, 150));
        p.drawPolygon(
            QPolygonF({QPointF(22, 17), QPointF(30, 12), QPointF(30, 28), QPointF(22, 23)}));
    } else if (name == QLatin1String("butNew")) { // a blank page
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF(
            {QPointF(7, 3), QPointF(20, 3), QPointF(26, 9), QPointF(26, 29), QPointF(7, 29)}));
        p.drawLine(QPointF(20, 3), QPointF(20, 9));
        p.drawLine(QPointF(20, 9), QPointF(26, 9));
    } else if (name == QLatin1String("ButOpen")) { // an opened tin can
        p.setPen(outline);
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(7, 12, 18, 16);
        p.drawEllipse(7, 8, 18, 7);
        p.setBrush(QColor(220, 220, 230));
        p.drawEllipse(14, 1, 16, 7);
    } else if (name == QLatin1String("butSave")) { // a life ring
        p.setPen(outline);
        p.setBrush(QColor(230, 40, 30));
        QPainterPath ring;
        ring.addEllipse(3, 3, 26, 26);
        ring.addEllipse(10, 10, 12, 12);
        p.drawPath(ring);
        p.setPen(QPen(Qt::white, 4));
        p.drawLine(QPointF(16, 3), QPointF(16, 10));
        p.drawLine(QPointF(16, 22), QPointF(16, 29));
        p.drawLine(QPointF(3, 16), QPointF(10, 16));
        p.drawLine(QPointF(22, 16), QPointF(29, 16));
    } else if (name == QLatin1String("AddFrame") || name == QLatin1String("ButHelp")) {
        questionMark(p);
    } else if (name == QLatin1String("ButRemove")) { // an object, its dashed outline, a minus
        p.setPen(outline);
        p.setBrush(QColor(60, 120, 200));
        p.drawRect(3, 8, 11, 14);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(17, 8, 11, 14);
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.drawLine(QPointF(18, 28), QPointF(28, 28));
    } else if (name == QLatin1String("ButCompile")) { // an arrow down to the word HTML
        p.setPen(QPen(QColor(0, 100, 0), 3));
        p.drawLine(QPointF(16, 2), QPointF(16, 15));
        p.drawLine(QPointF(10, 10), QPointF(16, 16));
        p.drawLine(QPointF(22, 10), QPointF(16, 16));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(10);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 18, 32, 13), Qt::AlignCenter, QStringLiteral("HTML"));
    } else if (name == QLatin1String("butOptions")) { // male and female sign with a question
        p.setPen(QPen(QColor(120, 0, 160), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(7, 9, 13, 13);
        p.drawLine(QPointF(13.5, 22), QPointF(13.5, 29));
        p.drawLine(QPointF(10, 26), QPointF(17, 26));
        p.drawLine(QPointF(18, 11), QPointF(25, 4));
        p.drawLine(QPointF(20, 4), QPointF(25, 4));
        p.drawLine(QPointF(25, 4), QPointF(25, 9));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(QColor(200, 0, 0));
        p.drawText(QRect(18, 16, 14, 16), Qt::AlignCenter, QStringLiteral("?"));
    } else if (name == QLatin1String("ButQuit")) { // leaving through a door marked EXIT
        p.setPen(outline);
        p.setBrush(QColor(140, 80, 30));
        p.drawRect(8, 8, 14, 22);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(25, 15), 2.5, 2.5);
        p.drawLine(QPointF(25, 17), QPointF(25, 24));
        p.drawLine(QPointF(25, 24), QPointF(29, 30));
        p.drawLine(QPointF(25, 24), QPointF(22, 30));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(7);
        p.setFont(font);
        p.setPen(QColor(0, 150, 0));
        p.drawText(QRect(0, 0, 32, 8), Qt::AlignCenter, QStringLiteral("EXIT"));
    }
}

} // namespace

QIcon Artwork::forButton(const QString &objectName)
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    draw(painter, objectName);
    painter.end();
    return QIcon(pixmap);
}

QPixmap Artwork::openFolder()
{
    QPixmap pixmap(22, 19);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(QColor(230, 200, 90));
    p.drawRect(1, 5, 17, 12);
    p.drawRect(1, 3, 7, 2);
    p.setBrush(QColor(250, 225, 120));
    p.drawPolygon(QPolygon({QPoint(4, 8), QPoint(21, 8), QPoint(18, 17), QPoint(1, 17)}));
    return pixmap;
}

QPixmap Artwork::lineUp()
{
    QPixmap pixmap(421, 185);
    pixmap.fill(QColor(236, 236, 226));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    p.setFont(font);
    // The height chart behind the line-up.
    for (int y = 20, mark = 7; y < 185; y += 20, --mark) {
        p.setPen(QColor(120, 120, 120));
        p.drawLine(0, y, 421, y);
        p.drawText(QRect(2, y - 11, 30, 10), Qt::AlignLeft, QStringLiteral("%1 ft").arg(mark));
    }
    const QColor hats[] = {QColor(40, 40, 40), QColor(90, 60, 30), QColor(30, 30, 80),
                           QColor(70, 70, 70), QColor(100, 20, 20)};
    for (int i = 0; i < 5; ++i) {
        const int cx = 60 + i * 75;
        const int top = 40 + (i % 2) * 10;
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(60, 60, 70));
        p.drawRoundedRect(cx - 28, top + 62, 56, 120 - top, 10, 10); // suit
        p.setBrush(QColor(250, 215, 180));
        p.drawEllipse(QPoint(cx, top + 38), 20, 24); // face
        p.setBrush(hats[i]);
        p.drawRect(cx - 17, top + 2, 34, 16); // hat crown
        p.drawRect(cx - 27, top + 16, 54, 5); // hat brim
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(cx - 7, top + 34), 2, 2);
        p.drawEllipse(QPoint(cx + 7, top + 34), 2, 2);
        p.drawLine(cx - 6, top + 50, cx + 6, top + 48);
        p.setBrush(Qt::white);
        p.drawRect(cx - 16, top + 92, 32, 14); // number board
        p.drawText(QRect(cx - 16, top + 92, 32, 14), Qt::AlignCenter, QString::number(i + 1));
    }
    return pixmap;
}

QPixmap Artwork::makerStrip()
{
    QPixmap pixmap(395, 40);
    pixmap.fill(QColor(192, 192, 192));
    QPainter p(&pixmap);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(24);
    p.setFont(font);
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRect(0, 0, 395, 40), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Panelcrew"));
    return pixmap;
}

QPixmap Artwork::logo()
{
    QPixmap pixmap(64, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(20, 4, 24, 12);
    p.drawRect(12, 15, 40, 4);
    p.setBrush(QColor(250, 215, 180));
    p.drawEllipse(QPoint(32, 28), 11, 10);
    return pixmap;
}
