// velmor-qrcode: QR codes drawn and read by zxing-cpp, opened by `QrCodeEngine::Get`.

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include "platform/codec/QrCodeEngine.h"

namespace velmor {
namespace {

class ZxingQrCodeEngine : public QrCodeEngine {
public:
    QImage Encode(const QString& text, int width, int height, int margin, QString& error) override try {
        ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
        writer.setMargin(margin);
        // Not every reader understands the mark of a character set, so plain ASCII goes without.
        if (text.toUtf8().size() != text.size()) writer.setEncoding(ZXing::CharacterSet::UTF8);
        const ZXing::BitMatrix code = writer.encode(text.toStdWString(), width, height);

        QImage image(code.width(), code.height(), QImage::Format_RGB32);
        for (int y = 0; y < code.height(); ++y)
            for (int x = 0; x < code.width(); ++x) image.setPixel(x, y, code.get(x, y) ? 0xFF000000 : 0xFFFFFFFF);
        return image;
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
        return {};
    }

    std::optional<QString> Decode(const QImage& grey) override try {
        const ZXing::Result result =
            ZXing::ReadBarcode({grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine())},
                               ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
        return result.isValid() ? std::optional(QString::fromStdString(result.text())) : std::nullopt;
    } catch (const std::exception&) {
        // A camera shows anything, and what the decoder chokes on is no code.
        return std::nullopt;
    }
};

}  // namespace
}  // namespace velmor

extern "C" Q_DECL_EXPORT velmor::QrCodeEngine* VelmorQrCodeEngine() {
    static velmor::ZxingQrCodeEngine engine;
    return &engine;
}
