#pragma once

#include "framework/audio/StandardAutioTrackSetting.h"

namespace velmor {

/// A track of one clip. Without a clip, and once unloaded, it stays silent.
class StandardAudioTrack : public AudioTrack {
public:
    void Initialize(const StandardAutioTrackSetting& setting);

    void Play(int subTrackIndex) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Unload() override;

    bool IsPlaying() const override { return audioSource && audioSource->IsPlaying(); }
    bool IsLooping() const override { return audioSource && audioSource->Loop(); }
    bool IsLoaded() const override { return audioSource.has_value(); }
    float CurrentVolume() const { return masterVolume * volume; }
    /// Also ends a fade.
    void SetVolume(float master) override;
    void FadeVolume(float master, float duration) override;

private:
    void OnDestroy() override { Unload(); }

    std::optional<AudioSource> audioSource;
    RoutineHandle fade;
    /// The track's own level, against the other tracks.
    float volume = 1;
    float masterVolume = 1;
};

}  // namespace velmor
