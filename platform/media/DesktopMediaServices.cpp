// velmor-media: the system's sound and camera services through Qt Multimedia, opened by `MediaServices::Get`.

#include <QAudioSink>
#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/device/MediaServices.h"

namespace velmor {
namespace {

class DesktopSink : public MediaServices::Sink {
public:
    DesktopSink(const QAudioDevice& device, const QAudioFormat& format) : sink(device, format) {}

    void SetVolume(float volume) override { sink.setVolume(volume); }
    void SetPaused(bool paused) override { paused ? sink.suspend() : sink.resume(); }

    QAudioSink sink;
};

// Runs the camera into a video sink and hands out frames on request rather than as they arrive.
class DesktopFeed : public MediaServices::Feed {
public:
    DesktopFeed(const QCameraDevice& device, std::function<void(const QString&)> onError) : camera(device) {
        session.setCamera(&camera);
        session.setVideoSink(&sink);
        // Only a flag is set for each frame, as turning one into an image is costly and many may
        // come between two requests.
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [this] { hasNewFrame = true; });
        QObject::connect(&camera, &QCamera::errorOccurred, &camera,
                         [onError = std::move(onError)](QCamera::Error, const QString& reason) { onError(reason); });
    }

    bool HasFailed() const override { return camera.error() != QCamera::NoError; }

    QImage TakeNewFrame() override {
        // Reading the flag also clears it: after three frames the first call converts the latest
        // alone, and a second call gives a null image until another arrives.
        return std::exchange(hasNewFrame, false) ? sink.videoFrame().toImage() : QImage();
    }

    // The session only points to the camera and the sink. Declared after both, it is destroyed
    // before them.
    QCamera camera;
    QVideoSink sink;
    QMediaCaptureSession session;
    bool hasNewFrame = false;
};

/// The device's mode nearest to the wanted width, and among those the one nearest to the wanted rate.
QCameraFormat NearestMode(const QCameraDevice& device, int width, int framesPerSecond) {
    // The list needs a name, since an iterator into a temporary one would dangle.
    const auto modes = device.videoFormats();
    // Pairs compare by width first. For 640 at 30, the modes 640 at 15, 640 at 30 and 1280 at 30
    // give (0, 15), (0, 0) and (640, 0), so the second wins.
    const auto nearest = std::ranges::min_element(modes, {}, [&](const QCameraFormat& mode) {
        return std::pair(std::abs(mode.resolution().width() - width),
                         std::abs(mode.maxFrameRate() - static_cast<float>(framesPerSecond)));
    });
    return nearest == modes.end() ? QCameraFormat() : *nearest;
}

class DesktopMediaServices : public MediaServices {
    std::unique_ptr<Sink> Play(QIODevice& source, const SoundFormat& wanted) override {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return nullptr;

        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setChannelCount(wanted.channels);
        format.setSampleRate(wanted.sampleRate);
        auto played = std::make_unique<DesktopSink>(device, format);
        // Qt heeds the buffer size only before `start`. `bytesForDuration` takes microseconds:
        // 20000 of them in stereo at 48000 Hz are 960 frames of 4 bytes, 3840 in all.
        played->sink.setBufferSize(format.bytesForDuration(wanted.buffer.count()));
        played->sink.setVolume(wanted.volume);
        // The sink pulls its data from `source` by itself and does not own it, so the source must
        // outlive the sink returned.
        played->sink.start(&source);
        return played;
    }

    bool HasCamera() override { return !QMediaDevices::videoInputs().isEmpty(); }

    std::unique_ptr<Feed> OpenCamera(int width, int framesPerSecond,
                                     std::function<void(const QString&)> onError) override {
        const auto devices = QMediaDevices::videoInputs();
        if (devices.isEmpty()) return nullptr;
        auto feed = std::make_unique<DesktopFeed>(devices.front(), std::move(onError));
        feed->camera.setCameraFormat(NearestMode(devices.front(), width, framesPerSecond));
        feed->camera.start();
        return feed;
    }
};

}  // namespace
}  // namespace velmor

// One instance, made at the first call, serves every caller and is not theirs to delete.
extern "C" Q_DECL_EXPORT velmor::MediaServices* VelmorMediaServices() {
    static velmor::DesktopMediaServices services;
    return &services;
}
