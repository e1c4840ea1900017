#pragma once

#include <map>
#include <vector>

#include "platform/audio/AudioSource.h"

namespace velmor {

/// The clips of one kind of short sound, and the players that are reused for them.
class SoundPool {
public:
    /// The clip remembered under `name`, or null.
    AudioClipPtr FindClip(const QString& name) const;
    /// Remembers `clip`, unless it is null, and gives it back.
    AudioClipPtr AddClip(const QString& name, const AudioClipPtr& clip);

    /// Plays on a silent player of that clip, else on a new one.
    std::shared_ptr<AudioSource> Play(const AudioOutput::Playback& playback);
    bool IsPlaying(const AudioClipPtr& clip) const;
    /// Whether the clip started in this frame.
    bool IsStarting(const AudioClipPtr& clip) const;

    void StopAll() const;
    /// Stops and forgets the players and the clips.
    void Cleanup();

private:
    std::map<QString, AudioClipPtr> clips;
    std::vector<std::shared_ptr<AudioSource>> sources;
};

}  // namespace velmor
