// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The windows' own pictures, outside the picture store: the 32 by 32 toolbar
// icons and window icon, the folder picture of the browse buttons, the artwork
// strip and logo, and the new-layout dialog's two layout drawings. All come
// from the SVG artwork, rendered at their designed sizes times the screens'
// device pixel ratio.
class Artwork
{
public:
    // The toolbar button's icon by the button's object name; a null icon for
    // a name that is no toolbar button.
    static QIcon forButton(const QString &objectName);
    static QIcon windowIcon(); // 32 by 32, also offered at other sizes
    static QPixmap openFolder(); // 22 by 19 pixels
    static QPixmap makerStrip(); // 395 by 40 pixels
    static QPixmap logo(); // 64 by 40 pixels
    static QPixmap columnsDrawing(); // 100 by 125 pixels
    static QPixmap rowsDrawing(); // 100 by 125 pixels
};
