#pragma once

#include <optional>

#include "platform/device/AudioOutput.h"

namespace velmor {

/// Plays one clip. Its position runs on frame time, so the app behaves the same with or without a loudspeaker.
class AudioSource {
public:
    /// `clip` must not be null.
    explicit AudioSource(AudioClipPtr clip) : playback{.clip = std::move(clip)} {}

    const AudioClipPtr& Clip() const { return playback.clip; }

    /// The loop and the pitch are set before playing; the volume also applies at once.
    bool Loop() const { return playback.loop; }
    void SetLoop(bool loop) { playback.loop = loop; }
    float Pitch() const { return playback.pitch; }
    void SetPitch(float pitch) { playback.pitch = pitch; }
    float Volume() const { return playback.volume; }
    void SetVolume(float volume);

    /// Starts from the beginning.
    void Play();
    void Pause();
    void Resume();
    void Stop();

    /// False while paused and after the end.
    bool IsPlaying() const;
    /// Seconds played since `Play`: 0 throughout the frame in which it was called.
    double Time() const;

private:
    AudioOutput::Playback playback;
    std::unique_ptr<AudioOutput::Stream> stream;
    double startedAt = 0;
    std::optional<double> pausedAt;
};

}  // namespace velmor
