#include "platform/graphics/Bitmap.h"

#include <mutex>
#include <utility>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include "platform/core/Log.h"

namespace velmor {
namespace {

QByteArray Encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return !image.isNull() && image.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

/// The decoder inflates and keeps every text chunk, which turns a megabyte of them into gigabytes. None is of use here.
QByteArray WithoutPackedText(QByteArrayView png) {
    constexpr qsizetype SignatureSize = 8;
    constexpr qsizetype ChunkFrameSize = 12;

    QByteArray kept = png.first(std::min(png.size(), SignatureSize)).toByteArray();
    for (QByteArrayView rest = png.sliced(kept.size()); rest.size() >= ChunkFrameSize;) {
        const auto size = std::min<qint64>(rest.size(), ChunkFrameSize + qint64{qFromBigEndian<quint32>(rest.data())});
        const QByteArrayView type = rest.sliced(sizeof(quint32));
        if (!type.startsWith("zTXt") && !type.startsWith("iTXt")) kept.append(rest.first(size));
        rest = rest.sliced(size);
    }
    return kept;
}

/// Asks the decoder of `format`, and it alone, about the bytes: left to guess, the reader would load and ask every
/// image plugin in turn, and would hand the bytes to another decoder when the named one refuses them.
template <class Answer>
auto AskDecoder(const QByteArray& bytes, const char* format, Answer answer) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return answer(reader);
}

QImage DecodeAs(const QByteArray& bytes, const char* format) {
    return AskDecoder(bytes, format, [](QImageReader& reader) { return reader.read(); });
}

/// The size in the file's header, or an empty one when there is no header to read.
QSize SizeOf(const QByteArray& bytes, const char* format) {
    return AskDecoder(bytes, format, [](QImageReader& reader) { return reader.size(); });
}

/// The file as its decoder takes it, and that decoder's name: a PNG file without its text chunks, a JPEG file as it is,
/// and no decoder for any other.
std::pair<QByteArray, const char*> Readable(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) return {WithoutPackedText(bytes), "png"};
    if (bytes.startsWith("\xFF\xD8")) return {bytes, "jpeg"};
    return {};
}

}  // namespace

/// Pixels, or a file that gives them when they are first asked for.
class Bitmap::Pixels {
public:
    explicit Pixels(QImage image) : size(image.size()), image(std::move(image)) {
        std::call_once(decoded, [] {});
    }
    Pixels(QByteArray file, const char* format, QSize size) : size(size), format(format), file(std::move(file)) {}

    QSize Size() const { return size; }

    const QImage& Image() const {
        std::call_once(decoded, [this] {
            image = DecodeAs(std::exchange(file, {}), format);
            if (image.size() == size) return;
            Log::Error("A picture of {0} x {1} pixels cannot be decoded", size.width(), size.height());
            image = QImage(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        });
        return image;
    }

private:
    const QSize size;
    const char* const format = nullptr;
    mutable std::once_flag decoded;
    mutable QByteArray file;
    mutable QImage image;
};

Bitmap::Bitmap(QImage image) : pixels(image.isNull() ? nullptr : std::make_shared<const Pixels>(std::move(image))) {}

Bitmap::Bitmap(std::shared_ptr<const Pixels> pixels) : pixels(std::move(pixels)) {}

const QImage* Bitmap::Image() const {
    return pixels ? &pixels->Image() : nullptr;
}

Bitmap Bitmap::Filled(int width, int height, Color color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color.ToQt());
    return Bitmap(std::move(image));
}

Bitmap Bitmap::Decode(const QByteArray& bytes) {
    // Qt itself refuses a picture whose pixels would pass its allocation limit.
    const auto [file, format] = Readable(bytes);
    return format ? Bitmap(DecodeAs(file, format)) : Bitmap();
}

Bitmap Bitmap::DecodeWhenUsed(const QByteArray& bytes) {
    const auto [file, format] = Readable(bytes);
    if (!format) return {};
    const QSize size = SizeOf(file, format);
    // As when decoding at once, a picture whose pixels would pass Qt's allocation limit is none; so a blank one, should
    // its pixels be unreadable, is never larger than they would have been.
    const qint64 limit = qint64{QImageReader::allocationLimit()} << 20;
    if (size.isEmpty() || (limit > 0 && qint64{4} * size.width() * size.height() > limit)) return {};
    return Bitmap(std::make_shared<const Pixels>(file, format, size));
}

int Bitmap::Width() const {
    return pixels ? pixels->Size().width() : 0;
}

int Bitmap::Height() const {
    return pixels ? pixels->Size().height() : 0;
}

Color Bitmap::Pixel(int x, int y) const {
    const QPoint point(x, Height() - 1 - y);
    const QImage* image = Image();
    return image && image->valid(point) ? Color::FromQt(image->pixelColor(point)) : Color::Clear();
}

QByteArray Bitmap::EncodePng() const {
    return Encode(ToQt(), "PNG", -1);
}

QByteArray Bitmap::EncodeJpeg(int quality) const {
    return Encode(ToQt(), "JPEG", quality);
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    const QImage* image = Image();
    if (!image || area.width <= 0 || area.height <= 0) return {};
    const QRect inside = QRect(area.x, Height() - area.y - area.height, area.width, area.height) & image->rect();
    return inside.isEmpty() ? Bitmap() : Bitmap(image->copy(inside));
}

Bitmap Bitmap::Resized(int width, int height) const {
    const QImage* image = Image();
    return image ? Bitmap(image->scaled(width, height)) : Bitmap();
}

Bitmap Bitmap::RotatedClockwise() const {
    const QImage* image = Image();
    return image ? Bitmap(image->transformed(QTransform().rotate(90))) : Bitmap();
}

Bitmap Bitmap::RotatedCounterClockwise() const {
    const QImage* image = Image();
    return image ? Bitmap(image->transformed(QTransform().rotate(-90))) : Bitmap();
}

Bitmap Bitmap::WithoutAlpha() const {
    return Bitmap(ToQt().convertToFormat(QImage::Format_RGB888));
}

QImage Bitmap::ToQt() const {
    const QImage* image = Image();
    return image ? *image : QImage();
}

bool Bitmap::operator==(const Bitmap& other) const {
    return pixels == other.pixels ||
           ToQt().convertToFormat(QImage::Format_ARGB32) == other.ToQt().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace velmor
