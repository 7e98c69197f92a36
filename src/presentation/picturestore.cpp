// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/picturestore.h"

#include "presentation/characterchoice.h"

#include <QCoreApplication>
#include <QFile>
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

QPixmap PictureStore::image(int control, int index)
{
    const QSize size = imageSize(control, index);
    if (!size.isValid() || (control != 1 && control != 2 && index != 0))
        return QPixmap();
    const int key = control * 10 + index;
    auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd())
        return *it;
    QPixmap pixmap;
    if (control == 9) {
        pixmap = QPixmap(size);
        pixmap.fill(Qt::white);
    } else if (control == 2) {
        const qreal width = size.width() * NarrowShare;
        pixmap = render(resourceOf(control, index), size,
                        QRectF((size.width() - width) / 2, 0, width, size.height()), Qt::white);
    } else {
        pixmap = render(resourceOf(control, index), size);
    }
    // A picture that is not there yet is tried again on the next use.
    if (!pixmap.isNull())
        m_cache.insert(key, pixmap);
    return pixmap;
}

QPixmap PictureStore::picture(int pictureId)
{
    if (pictureId < 0)
        return QPixmap();
    return image(pictureId / 10, pictureId % 10);
}

QPixmap PictureStore::render(const QString &resource, const QSize &size)
{
    return render(resource, size, QRectF(QPointF(0, 0), QSizeF(size)), Qt::transparent);
}

QPixmap PictureStore::render(const QString &resource, const QSize &size, const QRectF &target,
                             const QColor &background)
{
    initPictureResources();
    if (size.isEmpty() || !QFile::exists(resource))
        return QPixmap();
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(background);
    QPainter painter(&pixmap);
    renderer.render(&painter, target);
    return pixmap;
}
