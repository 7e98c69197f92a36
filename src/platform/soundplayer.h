// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Plays a sound file and returns when it has finished. It is silent, and
// returns at once, when the file cannot be played or there is nothing to play
// it on; it never substitutes another sound and never reports anything.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void playSync(const QString &path) = 0;
};
