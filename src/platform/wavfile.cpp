// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wavfile.h"

#include <QIODevice>
#include <QtEndian>

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Reads in pieces: asking for the whole limit at once would allocate all of it
// for every small file.
QByteArray readAtMost(QIODevice &device, qint64 limit)
{
    constexpr qint64 Piece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() < limit) {
        const QByteArray piece = device.read(qMin(Piece, limit - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes.append(piece);
    }
    return bytes;
}

void put16(QByteArray &bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void put32(QByteArray &bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

// Reads one format chunk into a fresh description, so that a later chunk
// replaces everything an earlier one said.
std::optional<WavSound> readFormat(const QByteArray &fmt)
{
    if (fmt.size() < 16)
        return std::nullopt;
    WavSound sound;
    quint16 tag = u16(fmt, 0);
    sound.channels = u16(fmt, 2);
    sound.sampleRate = int(qMin<quint32>(u32(fmt, 4), 0x7fffffff));
    const quint16 blockAlign = u16(fmt, 12);
    sound.bitsPerSample = u16(fmt, 14);
    // The extensible header names the real format in the first two bytes of its GUID.
    if (tag == FormatExtensible) {
        if (fmt.size() < 40)
            return std::nullopt;
        tag = u16(fmt, 24);
    }
    if (tag == FormatPcm) {
        if (sound.bitsPerSample != 8 && sound.bitsPerSample != 16 && sound.bitsPerSample != 24
            && sound.bitsPerSample != 32)
            return std::nullopt;
    } else if (tag == FormatFloat) {
        if (sound.bitsPerSample != 32)
            return std::nullopt;
        sound.isFloat = true;
    } else {
        return std::nullopt;
    }
    if (sound.channels < 1 || sound.channels > 8 || sound.sampleRate < 1000
        || sound.sampleRate > 384000 || blockAlign != sound.bytesPerFrame())
        return std::nullopt;
    return sound;
}

} // namespace

qint64 WavSound::durationMs() const
{
    const int frameBytes = bytesPerFrame();
    if (frameBytes <= 0 || sampleRate <= 0)
        return 0;
    return samples.size() / frameBytes * 1000 / sampleRate;
}

std::optional<WavSound> WavFile::read(QIODevice &device, qint64 maxBytes)
{
    // One byte more than allowed tells a file that is too large from one that fits.
    const QByteArray bytes = readAtMost(device, maxBytes + 1);
    if (bytes.size() > maxBytes || bytes.size() < 12 || !bytes.startsWith("RIFF")
        || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;

    WavSound sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 declared = u32(bytes, at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = qsizetype(qMin<qint64>(declared, bytes.size() - body));
        if (id == "fmt ") {
            // Every format chunk must be readable; the last one before the
            // samples describes them.
            std::optional<WavSound> format;
            if (available == declared)
                format = readFormat(bytes.mid(body, available));
            if (!format)
                return std::nullopt;
            sound = *format;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            const qsizetype whole = available - available % sound.bytesPerFrame();
            if (whole <= 0)
                return std::nullopt;
            sound.samples = bytes.mid(body, whole);
            return sound;
        }
        // Chunks are padded to an even length.
        at = body + qsizetype(qMin<qint64>(declared + (declared & 1), bytes.size()));
    }
    return std::nullopt;
}

bool WavFile::write(QIODevice &device, const WavSound &sound)
{
    const quint32 dataBytes = quint32(sound.samples.size());
    const quint32 pad = dataBytes & 1;
    const quint16 frameBytes = quint16(sound.bytesPerFrame());
    QByteArray bytes;
    bytes.reserve(44 + sound.samples.size() + pad);
    bytes.append("RIFF");
    put32(bytes, 36 + dataBytes + pad);
    bytes.append("WAVEfmt ");
    put32(bytes, 16);
    put16(bytes, sound.isFloat ? FormatFloat : FormatPcm);
    put16(bytes, quint16(sound.channels));
    put32(bytes, quint32(sound.sampleRate));
    put32(bytes, quint32(sound.sampleRate) * frameBytes);
    put16(bytes, frameBytes);
    put16(bytes, quint16(sound.bitsPerSample));
    bytes.append("data");
    put32(bytes, dataBytes);
    bytes.append(sound.samples);
    if (pad)
        bytes.append('\0');
    return device.write(bytes) == bytes.size();
}
