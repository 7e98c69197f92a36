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

// The output buffer holds a short sound whole, so that a busy machine, which
// may leave the player waiting for its turn, cannot make a shot stutter; it is
// kept short, though, as the sound is heard that much after it was started.
constexpr qint64 ShortestBufferMs = 100;
constexpr qint64 LongestBufferMs = 500;
// How long a used output may go on after its wait: enough for the last of its
// sound to leave the buffer and be heard, which takes about as long as the
// output took to start.
constexpr int FadeOutMs = 1000;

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

void QtSoundPlayer::playSync(const QString &path, const QDeadlineTimer &until)
{
    if (until.hasExpired())
        return;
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

    qint64 waitMs = std::min(sound->durationMs(), LongestMs);
    if (!until.isForever())
        waitMs = std::min(waitMs, until.remainingTime());
    const bool cutOff = waitMs < sound->durationMs();

    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(
        std::clamp(sound->durationMs(), ShortestBufferMs, LongestBufferMs) * 1000));
    // Owned by the output, which may still read from it after the wait.
    auto *buffer = new QBuffer(sink.get());
    buffer->setData(sound->samples);
    buffer->open(QIODevice::ReadOnly);

    QEventLoop loop;
    QTimer wait;
    wait.setSingleShot(true);
    wait.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wait, &QTimer::timeout, &loop, &QEventLoop::quit);
    // An output that fails stops by itself; there is nothing left to wait for.
    const auto connection = QObject::connect(sink.get(), &QAudioSink::stateChanged, &loop,
                                             [&loop](QAudio::State state) {
                                                 if (state == QAudio::StoppedState)
                                                     loop.quit();
                                             });
    sink->start(buffer);
    if (sink->state() != QAudio::StoppedState) {
        wait.start(int(waitMs));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QObject::disconnect(connection);

    QAudioSink *used = sink.get();
    if (cutOff || used->state() == QAudio::StoppedState)
        used->stop();
    else
        QTimer::singleShot(FadeOutMs, used, &QAudioSink::stop);
    m_used.push_back(std::move(sink));
}
