#include "platform/codec/QrCode.h"

#include <QImage>

#include "platform/codec/QrCodeEngine.h"
#include "platform/core/Log.h"

namespace velmor::QrCode {

Bitmap Encode(const QString& text, int width, int height, int margin) {
    QrCodeEngine* const engine = QrCodeEngine::Get();
    if (!engine) return {};
    QString error;
    QImage image = engine->Encode(text, width, height, margin, error);
    if (image.isNull()) Log::Error("Cannot draw a QR code: {0}", error);
    return Bitmap(std::move(image));
}

std::optional<QString> Decode(const Bitmap& picture) {
    QrCodeEngine* const engine = picture ? QrCodeEngine::Get() : nullptr;
    if (!engine) return std::nullopt;
    return engine->Decode(picture.ToQt().convertToFormat(QImage::Format_Grayscale8));
}

}  // namespace velmor::QrCode
