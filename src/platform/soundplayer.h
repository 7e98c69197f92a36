// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QString>

// Plays a sound file and returns when it has been heard to its end, or when
// `until` expires, whichever comes first: a sound that would run past the
// deadline is cut off there, and an expired deadline plays nothing. It is
// silent, and returns at once, when the file cannot be played or there is
// nothing to play it on; it never substitutes another sound and never reports
// anything.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void playSync(const QString &path, const QDeadlineTimer &until) = 0;
};
