/*
 * Plays one clip at a loudness that is the track's own level times a master level. Initialize
 * creates the source only when the setting has a clip, and the playback calls do nothing while
 * there is none.
 */
#include "framework/audio/StandardAudioTrack.h"

#include "platform/engine/Tween.h"

namespace velmor {

void StandardAudioTrack::Initialize(const StandardAutioTrackSetting& setting) {
    title = setting.title;
    volume = setting.volume;
    if (!setting.audioClip) return;

    audioSource.emplace(setting.audioClip);
    audioSource->SetLoop(setting.loop);
    audioSource->SetVolume(CurrentVolume());
}

void StandardAudioTrack::Play(int) {
    if (audioSource) audioSource->Play();
}

void StandardAudioTrack::Pause() {
    if (audioSource) audioSource->Pause();
}

void StandardAudioTrack::Resume() {
    if (audioSource) audioSource->Resume();
}

void StandardAudioTrack::Stop() {
    if (audioSource) audioSource->Stop();
}

void StandardAudioTrack::Unload() {
    // The running fade writes through audioSource, so it has to end before the source is
    // destroyed.
    fade.Stop();
    audioSource.reset();
}

void StandardAudioTrack::SetVolume(float master) {
    fade.Stop();
    masterVolume = master;
    if (audioSource) audioSource->SetVolume(CurrentVolume());
}

void StandardAudioTrack::FadeVolume(float master, float duration) {
    if (!audioSource) return;
    fade.Stop();
    // Starts from the source's present volume, so replacing a half-finished fade causes no jump.
    // With a track level of 0.5, a master of 0.8 fades to 0.4.
    fade = Run(
        Tween(audioSource->Volume(), master * volume, duration, [this](float now) { audioSource->SetVolume(now); }));
}

}  // namespace velmor
