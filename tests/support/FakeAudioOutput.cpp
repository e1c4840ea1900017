/*
 * Notes every sound instead of playing it. Play appends a record and returns a stream that writes
 * later changes into that same record, where a test can read them.
 */
#include "tests/support/FakeAudioOutput.h"

namespace velmor {
namespace {

class NotedStream : public AudioOutput::Stream {
public:
    explicit NotedStream(FakeAudioOutput::Sound& sound) : sound(sound) {}
    // Destroying the stream is what marks a sound as stopped.
    ~NotedStream() override { sound.isStopped = true; }

    void SetVolume(float volume) override { sound.volume = volume; }
    void SetPaused(bool paused) override { sound.isPaused = paused; }

private:
    // Stays valid while sounds are added, because a deque does not move its elements on push_back;
    // a vector would.
    FakeAudioOutput::Sound& sound;
};

}  // namespace

std::unique_ptr<AudioOutput::Stream> FakeAudioOutput::Play(const Playback& playback) {
    sounds.push_back({playback.clip->Name(), playback.loop, playback.pitch, playback.volume});
    return std::make_unique<NotedStream>(sounds.back());
}

QStringList FakeAudioOutput::Played() const {
    QStringList names;
    for (const auto& sound : sounds) names << sound.name;
    return names;
}

FakeAudioOutput::Sound FakeAudioOutput::Music() const {
    for (const auto& sound : sounds)
        if (sound.loop && !sound.isPaused && !sound.isStopped) return sound;
    return {};
}

}  // namespace velmor
