// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <functional>

// Small Windows program files with one icon group, written byte by byte for
// the icon reader's tests and fuzz seeds. The image is 32 by 32; pixel(x, y)
// gives its colour as 0xAARRGGBB (alpha used only at 32 bits; at the palette
// depths the colour's index in palette() is taken from the low bits).
namespace PeFixture {

inline void put16(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian<quint16>(quint16(v), b.data() + at);
}
inline void put32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}

// An icon image as a bitmap: header, palette, rows bottom-up, AND mask.
inline QByteArray bitmapImage(int bpp, const std::function<quint32(int, int)> &pixel,
                              const std::function<bool(int, int)> &masked,
                              const QList<quint32> &palette = {})
{
    const int side = 32;
    const int rowBytes = ((side * bpp + 31) / 32) * 4;
    const int maskRow = 4;
    QByteArray b(40 + palette.size() * 4 + rowBytes * side + maskRow * side, '\0');
    put32(b, 0, 40);
    put32(b, 4, side);
    put32(b, 8, side * 2);
    put16(b, 12, 1);
    put16(b, 14, bpp);
    put32(b, 32, quint32(palette.size()));
    int at = 40;
    for (quint32 c : palette) {
        put32(b, at, c & 0xFFFFFF);
        at += 4;
    }
    for (int y = side - 1; y >= 0; --y, at += rowBytes) {
        for (int x = 0; x < side; ++x) {
            const quint32 c = pixel(x, y);
            if (bpp == 32) {
                put32(b, at + x * 4, c);
            } else if (bpp == 24) {
                b[at + x * 3] = char(c & 0xFF);
                b[at + x * 3 + 1] = char((c >> 8) & 0xFF);
                b[at + x * 3 + 2] = char((c >> 16) & 0xFF);
            } else {
                const int bit = x * bpp;
                const int index = int(c) & ((1 << bpp) - 1);
                b[at + bit / 8] = char(b[at + bit / 8] | (index << (8 - bpp - bit % 8)));
            }
        }
    }
    for (int y = side - 1; y >= 0; --y, at += maskRow)
        for (int x = 0; x < side; ++x)
            if (masked(x, y))
                b[at + x / 8] = char(b[at + x / 8] | (0x80 >> (x % 8)));
    return b;
}

// A program file whose resources hold the icon group 1 with one 32 by 32
// entry, and the icon image 1.
inline QByteArray program(const QByteArray &image, int groupBitCount = 32)
{
    const int rsrcFile = 0x200;
    const int rsrcRva = 0x1000;
    const int imageAt = 160;
    const int groupAt = imageAt + ((image.size() + 3) & ~3);
    const int rsrcSize = groupAt + 20;
    QByteArray b(rsrcFile + rsrcSize, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    put32(b, 0x3C, 0x40);
    b.replace(0x40, 4, QByteArray("PE\0\0", 4));
    put16(b, 0x44, 0x14C);
    put16(b, 0x46, 1); // sections
    put16(b, 0x54, 224); // optional header size
    const int opt = 0x58;
    put16(b, opt, 0x10B);
    put32(b, opt + 92, 16);
    put32(b, opt + 96 + 16, rsrcRva);
    put32(b, opt + 96 + 20, rsrcSize);
    const int section = opt + 224;
    b.replace(section, 5, ".rsrc");
    put32(b, section + 8, rsrcSize);
    put32(b, section + 12, rsrcRva);
    put32(b, section + 16, rsrcSize);
    put32(b, section + 20, rsrcFile);

    const auto directory = [&b](int at, int ids) { put16(b, rsrcFile + at + 14, ids); };
    const auto entry = [&b](int at, quint32 name, quint32 target) {
        put32(b, rsrcFile + at, name);
        put32(b, rsrcFile + at + 4, target);
    };
    directory(0, 2);
    entry(16, 3, 0x80000000u | 32);
    entry(24, 14, 0x80000000u | 56);
    directory(32, 1);
    entry(48, 1, 0x80000000u | 80);
    directory(56, 1);
    entry(72, 1, 0x80000000u | 104);
    directory(80, 1);
    entry(96, 0x409, 128);
    directory(104, 1);
    entry(120, 0x409, 144);
    put32(b, rsrcFile + 128, rsrcRva + imageAt);
    put32(b, rsrcFile + 132, quint32(image.size()));
    put32(b, rsrcFile + 144, rsrcRva + groupAt);
    put32(b, rsrcFile + 148, 20);
    b.replace(rsrcFile + imageAt, image.size(), image);
    const int g = rsrcFile + groupAt;
    put16(b, g + 2, 1);
    put16(b, g + 4, 1);
    b[g + 6] = 32;
    b[g + 7] = 32;
    put16(b, g + 10, 1);
    put16(b, g + 12, groupBitCount);
    put32(b, g + 14, quint32(image.size()));
    put16(b, g + 18, 1);
    return b;
}

// Where program() puts things, for tests that spoil them.
constexpr int ResourceFileOffset = 0x200;
constexpr int IconDataEntry = ResourceFileOffset + 128;
constexpr int GroupDataEntry = ResourceFileOffset + 144;

} // namespace PeFixture
