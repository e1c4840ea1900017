#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/device/Device.h"

namespace velmor {

/// The loudspeaker. Without one, everything plays unheard.
class AudioOutput : public Device<AudioOutput> {
public:
    struct Playback {
        AudioClipPtr clip;
        bool loop = false;
        /// The speed: 2 is an octave higher.
        float pitch = 1;
        float volume = 1;
    };

    /// One clip being played; dropping it cuts the sound off.
    class Stream {
    public:
        virtual ~Stream() = default;
        virtual void SetVolume(float volume) = 0;
        virtual void SetPaused(bool paused) = 0;
    };

    static std::unique_ptr<AudioOutput> MakeDesktop();

    virtual std::unique_ptr<Stream> Play(const Playback& playback) = 0;
};

}  // namespace velmor
