// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/artwork.h"

#include "presentation/picturestore.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <algorithm>

namespace {

// Maps the name to the SVG resource of that name under :/artwork and renders it at width by height
// logical pixels times ratio.
QPixmap picture(const char *name, int width, int height, qreal ratio = PictureStore::screenRatio())
{
    return PictureStore::render(QStringLiteral(":/artwork/%1.svg").arg(QLatin1String(name)),
                                QSize(width, height), ratio);
}

// An icon offers a rendering for every screen's density, so a button on any of
// them shows one drawn for its pixels instead of one scaled up or down.
QIcon icon(const char *name, std::initializer_list<int> sizes)
{
    QList<qreal> ratios {1.0, PictureStore::screenRatio()};
    for (const QScreen *screen : QGuiApplication::screens())
        ratios << screen->devicePixelRatio();
    // Sorting comes first because std::unique drops only adjacent repeats: ratios 1.0, 2.0, 1.0,
    // 2.0 sort to 1, 1, 2, 2 and end as 1 and 2.
    std::sort(ratios.begin(), ratios.end());
    ratios.erase(std::unique(ratios.begin(), ratios.end()), ratios.end());
    QIcon result;
    // One pixmap per size and ratio, so with screen ratios 1 and 2 the window icon's four sizes
    // give eight pixmaps.
    for (int size : sizes) {
        for (qreal ratio : std::as_const(ratios))
            result.addPixmap(picture(name, size, size, ratio));
    }
    return result;
}

} // namespace

QIcon Artwork::forButton(const QString &objectName)
{
    // Add carries the same question mark as Help.
    static const QHash<QString, const char *> motifs = {
        {QStringLiteral("butPreview"), "toolbar-preview"},
        {QStringLiteral("butNew"), "toolbar-new"},
        {QStringLiteral("ButOpen"), "toolbar-open"},
        {QStringLiteral("butSave"), "toolbar-save"},
        {QStringLiteral("AddFrame"), "toolbar-help"},
        {QStringLiteral("ButRemove"), "toolbar-remove"},
        {QStringLiteral("ButCompile"), "toolbar-compile"},
        {QStringLiteral("butOptions"), "toolbar-options"},
        {QStringLiteral("ButQuit"), "toolbar-quit"},
        {QStringLiteral("ButHelp"), "toolbar-help"},
    };
    // QHash::value gives a null pointer for a name not in the table, and that yields the null
    // icon.
    const char *motif = motifs.value(objectName);
    return motif ? icon(motif, {32}) : QIcon();
}

QIcon Artwork::windowIcon()
{
    return icon("window-icon", {16, 32, 48, 64});
}

QPixmap Artwork::openFolder()
{
    // These sizes are logical pixels; the default ratio renders them at the screen's density.
    return picture("open-folder", 22, 19);
}

QPixmap Artwork::makerStrip()
{
    return picture("strip", 395, 40);
}

QPixmap Artwork::logo()
{
    return picture("logo", 64, 40);
}

QPixmap Artwork::columnsDrawing()
{
    return picture("layout-columns", 100, 125);
}

QPixmap Artwork::rowsDrawing()
{
    return picture("layout-rows", 100, 125);
}
