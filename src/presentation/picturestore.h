// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

// The picture store Form4: every picture that the windows take at run time,
// rendered from the program's SVG artwork on first use and kept for the rest
// of the run. A picture has its designed size in the windows' own pixels and
// is rendered at that size times the screens' device pixel ratio, so that it
// is sharp on a high-density screen. It is an object, never a window.
class PictureStore
{
public:
    // The program's one store; it lets its pixmaps go when the application ends.
    static PictureStore &Form4();

    // The store's image controls by number (1 to 9) and, for the two head
    // arrays Image1 and Image2, index (0 to 4). A number or index outside the
    // store gives a null pixmap.
    QPixmap image(int control, int index = 0);
    // A picture of the store rendered anew at the given device pixel ratio;
    // image() keeps the one for the screens.
    static QPixmap renderImage(int control, int index, qreal ratio);
    // A picture named by the character rule's id (see CharacterChoice).
    QPixmap picture(int pictureId);

    // The designed size of each picture.
    static QSize imageSize(int control, int index = 0);

    // The ratio the pictures are rendered at: the highest device pixel ratio
    // of the screens, 1 without an application.
    static qreal screenRatio();
    // How many device pixels a designed size takes at that ratio.
    static QSize devicePixels(const QSize &size, qreal ratio);

    // Renders an SVG resource into a transparent pixmap of this size at this
    // device pixel ratio; a resource that is missing or not valid SVG gives a
    // null pixmap.
    static QPixmap render(const QString &resource, const QSize &size, qreal ratio = 1);
    // The same drawn into target on a pixmap filled with background.
    static QPixmap render(const QString &resource, const QSize &size, const QRectF &target,
                          const QColor &background, qreal ratio = 1);

    void clear() { m_cache.clear(); }

private:
    PictureStore() = default;
    QHash<int, QPixmap> m_cache;
};
