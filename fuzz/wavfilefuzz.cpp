// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavfilefuzz.h"

#include "platform/wavfile.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

namespace {

// Aborts instead of returning, so a broken property ends the run where it was found, with its text
// on stderr.
void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "WAVE file fuzz: %s\n", what);
        std::abort();
    }
}

// Reads through a QBuffer over the bytes so WavFile::read gets a device; a buffer that fails to
// open is a broken harness, not a refused input.
std::optional<WavSound> readBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    require(buffer.open(QIODevice::ReadOnly), "buffer");
    return WavFile::read(buffer);
}

} // namespace

int fuzzWavFile(const uint8_t *data, size_t size)
{
    // Wraps the fuzzer's bytes without copying; they must stay valid while bytes is used, which
    // holds because both end with this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     static_cast<qsizetype>(size));
    const std::optional<WavSound> sound = readBytes(bytes);
    // A refused input passes; only a sound that was read must keep the properties below.
    if (!sound)
        return 0;

    const int bits = sound->bitsPerSample;
    require(bits == 8 || bits == 16 || bits == 24 || bits == 32, "sample size");
    require(!sound->isFloat || bits == 32, "float samples of another size than 32 bits");
    require(sound->channels >= 1 && sound->channels <= 8, "channel count");
    require(sound->sampleRate >= 1000 && sound->sampleRate <= 384000, "sample rate");
    // Non-empty and a multiple of bytesPerFrame(), so no partial frame trails the sample data.
    require(!sound->samples.isEmpty() && sound->samples.size() % sound->bytesPerFrame() == 0,
            "whole frames");
    // Every sample byte comes from the input, so a longer sample block would mean the reader
    // padded or invented data.
    require(sound->samples.size() <= qsizetype(size), "more samples than input");
    require(sound->durationMs() >= 0, "duration");

    QBuffer out;
    require(out.open(QIODevice::WriteOnly), "output buffer");
    require(WavFile::write(out, *sound), "write");
    // Round trip through the same reader: the format fields and every sample byte must come back
    // unchanged.
    const std::optional<WavSound> again = readBytes(out.data());
    require(again.has_value(), "the written sound does not read back");
    require(again->sampleRate == sound->sampleRate && again->channels == sound->channels
                && again->bitsPerSample == bits && again->isFloat == sound->isFloat,
            "the written sound reads back with another format");
    require(again->samples == sound->samples, "the written sound reads back with other samples");
    return 0;
}
