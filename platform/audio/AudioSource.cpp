/*
 * Tracks a clip's position from the clock alone: the stream makes the sound, and its presence
 * marks a source that was started and not stopped.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Clock.h"

namespace velmor {

void AudioSource::SetVolume(float volume) {
    playback.volume = volume;
    if (stream) stream->SetVolume(volume);
}

void AudioSource::Play() {
    Stop();
    startedAt = Clock::Time();
    stream = AudioOutput::Instance().Play(playback);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    pausedAt = Clock::Time();
    stream->SetPaused(true);
}

void AudioSource::Resume() {
    if (!pausedAt) return;
    // Moving the start skips the pause: started at 10, paused at 12 and resumed at 15, it becomes
    // 13 and the position stays 2.
    startedAt += Clock::Time() - *pausedAt;
    pausedAt.reset();
    stream->SetPaused(false);
}

void AudioSource::Stop() {
    stream.reset();
    pausedAt.reset();
}

bool AudioSource::IsPlaying() const {
    return stream && !pausedAt && (playback.loop || Time() * playback.pitch < playback.clip->Seconds());
}

double AudioSource::Time() const {
    return stream ? pausedAt.value_or(Clock::Time()) - startedAt : 0;
}

}  // namespace velmor
