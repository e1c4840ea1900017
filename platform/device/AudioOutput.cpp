#include "platform/device/AudioOutput.h"

#include <QTimer>

#include "platform/core/Clock.h"
#include "platform/device/MediaServices.h"

namespace velmor {
namespace {

using namespace std::chrono_literals;

/// Waking the sound system takes a tenth of a second, which the first picture should not wait for.
constexpr qint64 FramesBeforeSound = 5;
constexpr auto StartPollInterval = 50ms;
/// Long enough to play through a scene load, short enough for the volume slider to feel direct.
constexpr std::chrono::microseconds BufferLength = 300ms;
/// How long after its last sample was handed over a sound has surely been heard.
constexpr auto DrainTime = 1s;

/// Hands out a clip's samples, once or round and round.
class ClipReader : public QIODevice {
public:
    ClipReader(AudioClipPtr clip, bool loop) : clip(std::move(clip)), loop(loop) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return clip->Samples().size() - (loop ? 0 : position); }

    std::function<void()> onEnd;

private:
    qint64 readData(char* data, qint64 size) override {
        const QByteArrayView samples = clip->Samples();
        qint64 written = 0;
        while (written < size && position < samples.size()) {
            const qint64 count = std::min(size - written, samples.size() - position);
            std::copy_n(samples.data() + position, count, data + written);
            written += count;
            position += count;
            if (position < samples.size()) continue;
            if (loop)
                position = 0;
            else
                onEnd();
        }
        return written;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    const AudioClipPtr clip;
    const bool loop;
    qint64 position = 0;
};

/// Each sound is a stream of its own, which the system mixes with the others.
class DesktopStream : public AudioOutput::Stream {
public:
    explicit DesktopStream(const AudioOutput::Playback& playback)
        : playback(playback), reader(playback.clip, playback.loop) {
        reader.onEnd = [this] { QTimer::singleShot(DrainTime, &reader, [this] { sink.reset(); }); };
        Start();
    }

    void SetVolume(float volume) override {
        playback.volume = volume;
        if (sink) sink->SetVolume(volume);
    }

    void SetPaused(bool paused) override {
        isPaused = paused;
        if (sink) sink->SetPaused(paused);
    }

private:
    void Start() {
        if (Clock::FrameCount() < FramesBeforeSound) {
            QTimer::singleShot(StartPollInterval, &reader, [this] { Start(); });
            return;
        }

        MediaServices* const services = MediaServices::Get();
        if (!services) return;
        sink = services->Play(reader,
                              {.sampleRate = qRound(static_cast<float>(playback.clip->SampleRate()) * playback.pitch),
                               .channels = playback.clip->Channels(),
                               .buffer = BufferLength,
                               .volume = playback.volume});
        if (sink && isPaused) sink->SetPaused(true);
    }

    AudioOutput::Playback playback;
    bool isPaused = false;
    ClipReader reader;
    std::unique_ptr<MediaServices::Sink> sink;
};

class DesktopAudioOutput : public AudioOutput {
    std::unique_ptr<Stream> Play(const Playback& playback) override {
        return std::make_unique<DesktopStream>(playback);
    }
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::MakeDesktop() {
    return std::make_unique<DesktopAudioOutput>();
}

}  // namespace velmor
