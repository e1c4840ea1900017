#include "platform/device/Camera.h"

#include <QPainter>

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/device/MediaServices.h"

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

class DesktopCamera : public Camera {
public:
    bool IsPresent() override {
        MediaServices* const services = MediaServices::Get();
        return (services && services->HasCamera()) || LoadPictureFile();
    }

    bool Play(Format wanted) override {
        format = wanted;
        if (stream && !HasFailed()) return isPlaying = true;

        Stop();
        if (MediaServices* const services = MediaServices::Get()) {
            stream = services->OpenCamera(format.width, format.framesPerSecond, [](const QString& reason) {
                Log::Warning("The camera failed: {0}", reason);
            });
            if (stream) return isPlaying = !HasFailed();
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
        if (!stream || !isPlaying) return frame;
        // A webcam stands upright and is wide, so its middle is all that a phone's upright view has room for.
        const QImage image = stream->TakeNewFrame();
        const QSizeF view(format.height, format.width);
        if (!image.isNull())
            frame = ToFrame(image, QSizeF(image.size()).scaled(view, Qt::KeepAspectRatioByExpanding), format);
        return frame;
    }

private:
    bool HasFailed() const { return stream && stream->HasFailed(); }

    Format format;
    Bitmap frame;
    bool isPlaying = false;
    std::unique_ptr<MediaServices::Feed> stream;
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
