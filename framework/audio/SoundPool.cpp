/*
 * Keeps clips by name and players by clip, so that repeated sounds need neither a new load nor a
 * new player. Players are shared with the callers of Play.
 */
#include "framework/audio/SoundPool.h"

namespace velmor {

AudioClipPtr SoundPool::FindClip(const QString& name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

AudioClipPtr SoundPool::AddClip(const QString& name, const AudioClipPtr& clip) {
    if (clip) clips[name] = clip;
    return clip;
}

std::shared_ptr<AudioSource> SoundPool::Play(const AudioOutput::Playback& playback) {
    const auto silent = std::ranges::find_if(
        sources, [&](const auto& source) { return source->Clip() == playback.clip && !source->IsPlaying(); });
    // The list grows only when each player of this clip is busy.
    auto source =
        silent != sources.end() ? *silent : sources.emplace_back(std::make_shared<AudioSource>(playback.clip));

    // A reused player still has the settings of its last sound, so all of them are set before it
    // starts.
    source->SetLoop(playback.loop);
    source->SetPitch(playback.pitch);
    source->SetVolume(playback.volume);
    source->Play();
    return source;
}

bool SoundPool::IsPlaying(const AudioClipPtr& clip) const {
    return std::ranges::any_of(sources,
                               [&](const auto& source) { return source->Clip() == clip && source->IsPlaying(); });
}

bool SoundPool::IsStarting(const AudioClipPtr& clip) const {
    return std::ranges::any_of(sources, [&](const auto& source) {
        return source->Clip() == clip && source->IsPlaying() && source->Time() == 0;
    });
}

void SoundPool::StopAll() const {
    for (const auto& source : sources) source->Stop();
}

void SoundPool::Cleanup() {
    // Callers may still hold a player, and dropping the pool's share alone would not silence it.
    StopAll();
    sources.clear();
    clips.clear();
}

}  // namespace velmor
