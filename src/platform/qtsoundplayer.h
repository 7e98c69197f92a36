// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/soundplayer.h"

#include <QAudioFormat>

#include <memory>

class QAudioSink;

// Plays WAVE files on the default audio output with Qt Multimedia and waits,
// in a local event loop that takes no user input (the windows still repaint),
// for as long as the sound lasts. Without an output device nothing is opened
// or waited for: a sound with nowhere to go could wait for ever.
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    // Longer sounds are cut off here: a sound effect, not a recording.
    static constexpr qint64 LongestMs = 10000;

    void playSync(const QString &path) override;

private:
    // Kept from one sound to the next: closing an output lets every pending
    // event run, user input included.
    std::unique_ptr<QAudioSink> m_sink;
    QAudioFormat m_format;
};
