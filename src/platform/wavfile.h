// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

class QIODevice;

// The PCM contents of a RIFF WAVE file.
struct WavSound
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0; // 8, 16, 24 or 32
    bool isFloat = false; // 32-bit IEEE float samples
    QByteArray samples; // whole frames only

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    qint64 durationMs() const;
};

// Reads uncompressed WAVE files (integer PCM, IEEE float, and the extensible
// header carrying either). Anything else, a header that contradicts itself, a
// format chunk that cannot be read (even one that a later chunk would
// replace), a file without a single whole frame of samples or one larger than
// maxBytes gives no sound; a data chunk cut short keeps the frames that are
// there. Of several format chunks the last one before the samples decides.
class WavFile
{
public:
    static constexpr qint64 DefaultMaxBytes = 8 * 1024 * 1024;

    static std::optional<WavSound> read(QIODevice &device, qint64 maxBytes = DefaultMaxBytes);
    // The plain form of a sound: one format chunk and the samples. False when
    // the device takes fewer bytes than written.
    static bool write(QIODevice &device, const WavSound &sound);
};
