#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QImage>
#include <QString>

class QIODevice;

namespace velmor {

/// The system's sound and camera services. They live in a library of their own, velmor-media, which is opened when
/// they are first asked for: linked to the app, they would load the sound system's libraries and start its threads
/// before the first frame. Only Qt's types cross between the two, so the library needs nothing of the app.
class MediaServices {
public:
    /// What a sound is played as.
    struct SoundFormat {
        int sampleRate = 0;
        int channels = 0;
        /// Of samples that the system holds at any time.
        std::chrono::microseconds buffer{};
        float volume = 1;
    };

    /// One sound being played; dropping it cuts the sound off.
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void SetVolume(float volume) = 0;
        virtual void SetPaused(bool paused) = 0;
    };

    /// An open camera of the system.
    class Feed {
    public:
        virtual ~Feed() = default;
        virtual bool HasFailed() const = 0;
        /// The frame that has come since the last call, as it is; a null image when none has.
        virtual QImage TakeNewFrame() = 0;
    };

    virtual ~MediaServices() = default;

    /// Plays 16-bit samples read from `source`, which must outlive the sink. Null without a loudspeaker.
    virtual std::unique_ptr<Sink> Play(QIODevice& source, const SoundFormat& format) = 0;

    virtual bool HasCamera() = 0;
    /// Starts the first camera in its mode nearest to `width`, and among those to `framesPerSecond`. Null without a
    /// camera; `onError` hears of each failure after the start.
    virtual std::unique_ptr<Feed> OpenCamera(int width, int framesPerSecond,
                                             std::function<void(const QString&)> onError) = 0;

    /// The services of the library beside the executable; null when it cannot be opened, which is a defect.
    static MediaServices* Get();
};

}  // namespace velmor
