#pragma once

#include <deque>

#include <QStringList>

#include "platform/device/AudioOutput.h"

namespace velmor {

/// A loudspeaker that takes notes.
struct FakeAudioOutput : AudioOutput {
    struct Sound {
        QString name;
        bool loop = false;
        float pitch = 1;
        /// These three follow the sound for as long as it plays.
        float volume = 1;
        bool isPaused = false;
        bool isStopped = false;
    };

    /// Every sound started so far, in order.
    std::deque<Sound> sounds;

    std::unique_ptr<Stream> Play(const Playback& playback) override;

    QStringList Played() const;
    /// The looping sound that is on now; one without a name when there is none.
    Sound Music() const;
};

}  // namespace velmor
