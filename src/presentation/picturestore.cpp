// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/picturestore.h"

#include "presentation/characterchoice.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

// The artwork is compiled into the static UI library; naming its initialiser
// makes the linker keep it.
static void initPictureResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        Q_INIT_RESOURCE(splash);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

const QSize HeadSizes[5] = {{150, 178}, {150, 182}, {172, 157}, {168, 162}, {180, 149}};

// The narrow heads of the rows are the same drawings squeezed to this share
// of their width, centred on white: tall faces that fit wide, low panels.
constexpr qreal NarrowShare = 0.72;

QString resourceOf(int control, int index)
{
    if (control == 1 || control == 2)
        return QStringLiteral(":/artwork/image1-%1.svg").arg(index);
    return QStringLiteral(":/artwork/image%1.svg").arg(control);
}

} // namespace

PictureStore &PictureStore::Form4()
{
    static PictureStore *store = [] {
        auto *s = new PictureStore;
        // Pixmaps must go before the application object does.
        qAddPostRoutine([] { PictureStore::Form4().clear(); });
        return s;
    }();
    return *store;
}

QSize PictureStore::imageSize(int control, int index)
{
    switch (control) {
    case 1:
    case 2:
        return index >= 0 && index < 5 ? HeadSizes[index] : QSize();
    case 3:
        return {216, 208};
    case 4:
    case 5:
        return index == 0 ? QSize(7, 7) : QSize();
    case 6:
        return {421, 185};
    case 7:
    case 8:
        return {220, 289};
    case 9:
        return {10, 10};
    default:
        return {};
    }
}

qreal PictureStore::screenRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QSize PictureStore::devicePixels(const QSize &size, qreal ratio)
{
    return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
}

QPixmap PictureStore::image(int control, int index)
{
    const QSize size = imageSize(control, index);
    if (!size.isValid() || (control != 1 && control != 2 && index != 0))
        return QPixmap();
    const int key = control * 10 + index;
    const qreal ratio = screenRatio();
    // A screen of another density since the last use: rendered anew for it.
    auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd() && it->devicePixelRatio() == ratio)
        return *it;
    const QPixmap pixmap = renderImage(control, index, ratio);
    // A picture that is not there yet is tried again on the next use.
    if (!pixmap.isNull())
        m_cache.insert(key, pixmap);
    return pixmap;
}

QPixmap PictureStore::renderImage(int control, int index, qreal ratio)
{
    const QSize size = imageSize(control, index);
    if (!size.isValid() || (control != 1 && control != 2 && index != 0) || !(ratio > 0))
        return QPixmap();
    if (control == 9) {
        QPixmap blank(devicePixels(size, ratio));
        blank.fill(Qt::white);
        blank.setDevicePixelRatio(ratio);
        return blank;
    }
    if (control == 2) {
        const qreal width = size.width() * NarrowShare;
        return render(resourceOf(control, index), size,
                      QRectF((size.width() - width) / 2, 0, width, size.height()), Qt::white,
                      ratio);
    }
    const QPixmap drawn = render(resourceOf(control, index), size, ratio);
    if (drawn.isNull() || (control != 4 && control != 5))
        return drawn;
    // The stamps combine by AND and OR, so the hole must be all or nothing in
    // every pixel: the mask only black or white, the sprite black wherever
    // the mask keeps the picture. The edges are smooth in the drawing only.
    QImage mask = (control == 5 ? drawn : renderImage(5, 0, ratio))
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32);
    if (control == 5) {
        for (int y = 0; y < mask.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(mask.scanLine(y));
            for (int x = 0; x < mask.width(); ++x)
                line[x] = qGray(line[x]) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
        return QPixmap::fromImage(mask);
    }
    QImage sprite = drawn.toImage().convertToFormat(QImage::Format_RGB32);
    if (mask.size() != sprite.size())
        return QPixmap();
    for (int y = 0; y < sprite.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(sprite.scanLine(y));
        const auto *keep = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < sprite.width(); ++x) {
            if (keep[x] != qRgb(0, 0, 0))
                line[x] = qRgb(0, 0, 0);
        }
    }
    return QPixmap::fromImage(sprite);
}

QPixmap PictureStore::picture(int pictureId)
{
    if (pictureId < 0)
        return QPixmap();
    return image(pictureId / 10, pictureId % 10);
}

QPixmap PictureStore::render(const QString &resource, const QSize &size, qreal ratio)
{
    return render(resource, size, QRectF(QPointF(0, 0), QSizeF(size)), Qt::transparent, ratio);
}

QPixmap PictureStore::render(const QString &resource, const QSize &size, const QRectF &target,
                             const QColor &background, qreal ratio)
{
    initPictureResources();
    if (size.isEmpty() || !(ratio > 0) || !QFile::exists(resource))
        return QPixmap();
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return QPixmap();
    // Drawn in device pixels, the designed size stretched over all of them:
    // where the ratio does not give whole pixels the picture still fills its
    // pixmap to the edges.
    const QSize pixels = devicePixels(size, ratio);
    QPixmap pixmap(pixels);
    pixmap.fill(background);
    {
        QPainter painter(&pixmap);
        painter.scale(qreal(pixels.width()) / size.width(), qreal(pixels.height()) / size.height());
        renderer.render(&painter, target);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
