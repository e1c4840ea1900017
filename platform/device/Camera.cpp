#include "platform/device/Camera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace velmor {
namespace {

/// How much of the frame's shorter side a held picture may take: what a viewfinder in the middle still covers.
constexpr double HeldPictureShare = 0.6;
/// Light, so that it also serves as the quiet zone of a QR code.
constexpr QRgb Backdrop = 0xFFD8D8D8;

struct PictureFile {
    QString path;
};

/// Draws an upright image at `size` in the middle of a frame that lies on its side.
Bitmap ToFrame(const QImage& image, QSizeF size, Camera::Format format) {
    QImage frame(format.width, format.height, QImage::Format_RGB32);
    frame.fill(Backdrop);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(format.width / 2.0, format.height / 2.0);
    painter.rotate(-90);
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), image);
    painter.end();
    return Bitmap(std::move(frame));
}

/// An open camera of the system.
struct Stream {
    explicit Stream(const QCameraDevice& device) : camera(device) {
        session.setCamera(&camera);
        session.setVideoSink(&sink);
    }

    QCamera camera;
    QVideoSink sink;
    QMediaCaptureSession session;
};

/// The device's mode nearest to the wanted width, and among those the one nearest to the wanted rate.
QCameraFormat NearestMode(const QCameraDevice& device, Camera::Format wanted) {
    const auto modes = device.videoFormats();
    const auto nearest = std::ranges::min_element(modes, {}, [&](const QCameraFormat& mode) {
        return std::pair(std::abs(mode.resolution().width() - wanted.width),
                         std::abs(mode.maxFrameRate() - static_cast<float>(wanted.framesPerSecond)));
    });
    return nearest == modes.end() ? QCameraFormat() : *nearest;
}

class DesktopCamera : public Camera {
public:
    bool IsPresent() override { return !QMediaDevices::videoInputs().isEmpty() || LoadPictureFile(); }

    bool Play(Format wanted) override {
        format = wanted;
        if (stream && !HasFailed()) return isPlaying = true;

        Stop();
        if (const auto devices = QMediaDevices::videoInputs(); !devices.isEmpty()) {
            Open(devices.front());
            return isPlaying = !HasFailed();
        }
        const Bitmap picture = LoadPictureFile();
        if (picture) frame = FrameShowing(picture, format);
        return isPlaying = static_cast<bool>(picture);
    }

    void Pause() override { isPlaying = false; }

    void Stop() override {
        isPlaying = false;
        stream.reset();
    }

    bool IsPlaying() const override { return isPlaying && !HasFailed(); }

    Bitmap Frame() override {
        if (!stream || !isPlaying || !std::exchange(hasNewFrame, false)) return frame;
        // A webcam stands upright and is wide, so its middle is all that a phone's upright view has room for.
        const QImage image = stream->sink.videoFrame().toImage();
        const QSizeF view(format.height, format.width);
        if (!image.isNull())
            frame = ToFrame(image, QSizeF(image.size()).scaled(view, Qt::KeepAspectRatioByExpanding), format);
        return frame;
    }

private:
    void Open(const QCameraDevice& device) {
        stream = std::make_unique<Stream>(device);
        QObject::connect(&stream->sink, &QVideoSink::videoFrameChanged, &stream->sink, [this] { hasNewFrame = true; });
        QObject::connect(&stream->camera, &QCamera::errorOccurred, &stream->camera,
                         [](QCamera::Error, const QString& reason) { Log::Warning("The camera failed: {0}", reason); });
        stream->camera.setCameraFormat(NearestMode(device, format));
        stream->camera.start();
    }

    bool HasFailed() const { return stream && stream->camera.error() != QCamera::NoError; }

    Format format;
    Bitmap frame;
    bool isPlaying = false;
    bool hasNewFrame = false;
    std::unique_ptr<Stream> stream;
};

}  // namespace

std::unique_ptr<Camera> Camera::MakeDesktop() {
    return std::make_unique<DesktopCamera>();
}

void Camera::SetPictureFile(const QString& path) {
    AppWide<PictureFile>().path = path;
}

Bitmap Camera::LoadPictureFile() {
    const QString& path = AppWide<PictureFile>().path;
    return path.isEmpty() ? Bitmap() : Bitmap::Decode(Files::Read(path).value_or(QByteArray()));
}

Bitmap Camera::FrameShowing(const Bitmap& picture, Format format) {
    const int side = qRound(std::min(format.width, format.height) * HeldPictureShare);
    const QImage held =
        picture ? picture.ToQt().scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation) : QImage();
    return ToFrame(held, held.size(), format);
}

}  // namespace velmor
