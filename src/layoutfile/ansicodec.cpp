// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/ansicodec.h"

namespace {

// Characters of the bytes 0x80..0x9F; the undefined bytes map to themselves.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of one character, or -1.
int byteOf(char16_t c)
{
    // Characters below 0x80 and from 0xA0 to 0xFF are their own byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // Other characters are looked up in the table, and the index found gives the byte, so the
    // first entry is byte 0x80.
    for (int i = 0; i < 32; ++i) {
        if (High[i] == c)
            return 0x80 + i;
    }
    // Characters outside the code page, each half of a surrogate pair among them, give -1.
    return -1;
}

} // namespace

std::optional<QByteArray> AnsiCodec::encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int b = byteOf(c.unicode());
        // A single unencodable character makes the whole result empty; firstUnencodable tells
        // where it is.
        if (b < 0)
            return std::nullopt;
        bytes.append(static_cast<char>(b));
    }
    return bytes;
}

QString AnsiCodec::decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char raw : bytes) {
        const auto b = static_cast<unsigned char>(raw);
        // Only the bytes 0x80 to 0x9F go through the table; every other byte decodes to the
        // character of the same value.
        text.append(b >= 0x80 && b < 0xA0 ? QChar(High[b - 0x80]) : QChar(b));
    }
    return text;
}

qsizetype AnsiCodec::firstUnencodable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (byteOf(text.at(i).unicode()) < 0)
            return i;
    }
    return -1;
}
