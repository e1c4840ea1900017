#include "platform/codec/QrCode.h"

#include <QImage>

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include "platform/core/Log.h"

namespace velmor::QrCode {

Bitmap Encode(const QString& text, int width, int height, int margin) try {
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setMargin(margin);
    // Not every reader understands the mark of a character set, so plain ASCII goes without.
    if (text.toUtf8().size() != text.size()) writer.setEncoding(ZXing::CharacterSet::UTF8);
    const ZXing::BitMatrix code = writer.encode(text.toStdWString(), width, height);

    QImage image(code.width(), code.height(), QImage::Format_RGB32);
    for (int y = 0; y < code.height(); ++y)
        for (int x = 0; x < code.width(); ++x) image.setPixel(x, y, code.get(x, y) ? 0xFF000000 : 0xFFFFFFFF);
    return Bitmap(std::move(image));
} catch (const std::exception& error) {
    Log::Error("Cannot draw a QR code: {0}", error.what());
    return {};
}

std::optional<QString> Decode(const Bitmap& picture) try {
    if (!picture) return std::nullopt;
    const QImage grey = picture.ToQt().convertToFormat(QImage::Format_Grayscale8);
    const ZXing::Result result = ZXing::ReadBarcode(
        {grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine())},
        ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return result.isValid() ? std::optional(QString::fromStdString(result.text())) : std::nullopt;
} catch (const std::exception&) {
    // A camera shows anything, and what the decoder chokes on is no code.
    return std::nullopt;
}

}  // namespace velmor::QrCode
