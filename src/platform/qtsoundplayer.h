// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/soundplayer.h"

#include <memory>
#include <vector>

class QAudioSink;

// Plays WAVE files on the default audio output with Qt Multimedia and waits,
// in a local event loop that takes no user input (the windows still repaint),
// for as long as the sound lasts. Without an output device nothing is opened
// or waited for: a sound with nowhere to go could wait for ever.
//
// Every sound gets an output of its own: an output stopped and started again
// for the next sound is not reliably heard. The wait is the sound's own
// length from the moment its output starts, so sounds played one after
// another follow each other with nothing in between; each output is left to
// play its last moments while the next one starts, and is stopped soon after.
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    // Longer sounds are cut off here: a sound effect, not a recording.
    static constexpr qint64 LongestMs = 10000;

    void playSync(const QString &path, const QDeadlineTimer &until) override;

private:
    // Outputs already used, kept (stopped once heard) until the player goes:
    // destroying one lets every pending event run, user input included.
    std::vector<std::unique_ptr<QAudioSink>> m_used;
};
