// SPDX-License-Identifier: GPL-3.0-or-later
#include "peiconfuzz.h"

#include "platform/peiconreader.h"

#include <QBuffer>

#include <cstdlib>

int fuzzPeIcon(const uint8_t *data, size_t size)
{
    // The input is wrapped without copying, and the buffer only reads it.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                               static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        std::abort();
    const PeIconReader::Icon icon = PeIconReader::firstIcon(buffer);
    // A PNG result must be no larger than MaxPngBytes, no larger than the input it came from, and
    // must not come with pixels as well.
    if (!icon.png.isEmpty()) {
        if (icon.png.size() > PeIconReader::MaxPngBytes || icon.png.size() > qsizetype(size)
            || !icon.argb.isEmpty())
            std::abort();
    } else if (!icon.argb.isEmpty()) {
        // A pixel result must have sides from 1 to 256 and exactly width times height entries; for
        // example, a 32 by 32 icon needs 1024.
        if (icon.width < 1 || icon.width > 256 || icon.height < 1 || icon.height > 256
            || icon.argb.size() != qsizetype(icon.width) * icon.height)
            std::abort();
    }
    return 0;
}
