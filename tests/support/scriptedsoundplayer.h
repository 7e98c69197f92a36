// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/soundplayer.h"

#include <QDeadlineTimer>
#include <QList>
#include <QStringList>

#include <functional>

// Records the files it is asked to play and returns at once, as a machine
// without sound does; onPlay lets a test look around at the moment of playing.
class ScriptedSoundPlayer : public SoundPlayer
{
public:
    QStringList played;
    QList<QDeadlineTimer> deadlines;
    std::function<void(const QString &)> onPlay;

    void playSync(const QString &path, const QDeadlineTimer &until) override
    {
        played.append(path);
        deadlines.append(until);
        if (onPlay)
            onPlay(path);
    }
};
