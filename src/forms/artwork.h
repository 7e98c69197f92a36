// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The program's pictures, drawn in code: the 32 by 32 toolbar icons, the
// folder picture of the browse buttons, the drawing area's start-up picture
// and the artwork strip under the property panel.
class Artwork
{
public:
    static QIcon forButton(const QString &objectName);
    static QPixmap openFolder(); // 22 by 19 pixels
    static QPixmap lineUp(); // 421 by 185 pixels
    static QPixmap makerStrip(); // 395 by 40 pixels
    static QPixmap logo(); // 64 by 40 pixels
};
