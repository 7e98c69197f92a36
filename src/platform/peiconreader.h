// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QVector>

#include <cstdint>

class QIODevice;

// The first icon of a Windows program file (PE format), read from its
// resources as the platform's icon extraction gives it: the first icon group,
// and of its images the one that best fits 32 by 32. Every offset and size in
// the file is checked against the file before it is used: nothing is read past
// the end of the file, and no more is allocated than the chosen image needs.
class PeIconReader
{
public:
    static constexpr int IconSize = 32;
    // Icon images in PNG form are handed on undecoded up to this many bytes.
    static constexpr qint64 MaxPngBytes = 1 << 20;

    struct Icon
    {
        int width = 0; // of the image as stored (1 to 256)
        int height = 0;
        QVector<uint32_t> argb; // width * height pixels, 0xAARRGGBB, top row first
        QByteArray png; // set instead of argb when the image is stored as PNG
        bool isNull() const { return argb.isEmpty() && png.isEmpty(); }
    };

    // The device must be open and random-access; its size is the file's size.
    static Icon firstIcon(QIODevice &device);
};
