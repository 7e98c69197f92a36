// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/artwork.h"

#include "presentation/picturestore.h"

#include <QHash>

namespace {

QPixmap picture(const char *name, int width, int height)
{
    return PictureStore::render(QStringLiteral(":/artwork/%1.svg").arg(QLatin1String(name)),
                                QSize(width, height));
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
    const char *motif = motifs.value(objectName);
    return motif ? QIcon(picture(motif, 32, 32)) : QIcon();
}

QIcon Artwork::windowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(picture("window-icon", size, size));
    return icon;
}

QPixmap Artwork::openFolder()
{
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
