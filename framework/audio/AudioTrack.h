#pragma once

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace velmor {

/// A piece of music, as the audio controller plays it.
class AudioTrack : public Component {
public:
    /// One semitone.
    static constexpr float PITCH_UNIT = 1.0594631f;

    virtual void Play(int subTrackIndex) = 0;
    /// Moves on to the next sub-track, where there are any.
    virtual void Skip() {}
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    /// Releases the samples for good.
    virtual void Unload() = 0;

    virtual bool IsPlaying() const = 0;
    virtual bool IsLooping() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void FadeVolume(float volume, float duration) = 0;

    /// Plays another sound along with the track, `transpose` semitones higher.
    virtual void QuantizePlay(AudioSource& source, int transpose) {
        source.SetPitch(std::pow(PITCH_UNIT, static_cast<float>(transpose)));
        source.Play();
    }

    /// What the track was asked for by.
    QString name;
    QString title;
    int index = 0;
};

/// The description of a piece of music, shipped or downloaded.
struct AudioTrackSetting {
    virtual ~AudioTrackSetting() = default;
    virtual AudioTrack& CreateAudioTrackObject(Component& parent) const = 0;

    QString title;
};

}  // namespace velmor
