// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtsoundplayer.h"

#include "platform/wavfile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>

namespace {

// A short output buffer keeps the sound close behind the picture; the wait
// goes on that long beyond the sound's own length, so it is heard to the end.
constexpr qint64 BufferMs = 100;
constexpr qint64 TailMs = BufferMs + 20;

// Qt has no 24-bit sample format: such samples go out as 32-bit ones.
void widen24To32(WavSound &sound)
{
    QByteArray wide;
    wide.reserve(sound.samples.size() / 3 * 4);
    for (qsizetype i = 0; i + 2 < sound.samples.size(); i += 3) {
        wide.append('\0');
        wide.append(sound.samples.constData() + i, 3);
    }
    sound.samples = wide;
    sound.bitsPerSample = 32;
}

QAudioFormat formatOf(const WavSound &sound)
{
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    if (sound.isFloat)
        format.setSampleFormat(QAudioFormat::Float);
    else if (sound.bitsPerSample == 8)
        format.setSampleFormat(QAudioFormat::UInt8);
    else if (sound.bitsPerSample == 16)
        format.setSampleFormat(QAudioFormat::Int16);
    else
        format.setSampleFormat(QAudioFormat::Int32);
    return format;
}

} // namespace

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::playSync(const QString &path)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    // Only a regular file: opening a pipe or a device could wait for ever.
    if (!QFileInfo(path).isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    std::optional<WavSound> sound = WavFile::read(file);
    if (!sound)
        return;
    if (sound->bitsPerSample == 24)
        widen24To32(*sound);
    const QAudioFormat format = formatOf(*sound);
    if (!device.isFormatSupported(format))
        return;
    if (!m_sink || m_format != format) {
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->setBufferSize(format.bytesForDuration(BufferMs * 1000));
        m_format = format;
    }

    QBuffer buffer(&sound->samples);
    buffer.open(QIODevice::ReadOnly);
    QEventLoop loop;
    // The output only says when it has taken the samples, not when they have
    // been heard: the sound's own length sets the pace.
    QTimer::singleShot(int(std::min(sound->durationMs(), LongestMs) + TailMs), &loop,
                       &QEventLoop::quit);
    const auto connection = QObject::connect(m_sink.get(), &QAudioSink::stateChanged, &loop,
                                             [&loop](QAudio::State state) {
                                                 if (state == QAudio::StoppedState)
                                                     loop.quit();
                                             });
    m_sink->start(&buffer);
    if (m_sink->state() != QAudio::StoppedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(connection);
    m_sink->stop();
}
