// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Windows-1252, one byte per character: the code page of layout and preview
// files, so that they stay exchangeable with files made on Windows. Qt has no
// codec for it. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) decode to the control characters of the same value and encode back
// to those bytes, so every byte sequence survives a decode/encode round trip.
class AnsiCodec
{
public:
    // The bytes of text, or nothing when a character has no byte in the code page.
    static std::optional<QByteArray> encode(const QString &text);
    static QString decode(const QByteArray &bytes);

    // Index of the first character that cannot be encoded, or -1.
    static qsizetype firstUnencodable(const QString &text);
};
