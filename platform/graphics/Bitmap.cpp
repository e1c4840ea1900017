#include "platform/graphics/Bitmap.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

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

/// Only the decoder of `format` sees the bytes: left to guess, the reader would load and ask every image plugin in
/// turn, and would hand the bytes to another decoder when the named one refuses them.
QImage DecodeAs(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

Bitmap::Bitmap(QImage image) : image(image.isNull() ? nullptr : std::make_shared<const QImage>(std::move(image))) {}

Bitmap Bitmap::Filled(int width, int height, Color color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color.ToQt());
    return Bitmap(std::move(image));
}

Bitmap Bitmap::Decode(const QByteArray& bytes) {
    // Qt itself refuses a picture whose pixels would pass its allocation limit.
    if (bytes.startsWith("\x89PNG")) return Bitmap(DecodeAs(WithoutPackedText(bytes), "png"));
    if (bytes.startsWith("\xFF\xD8")) return Bitmap(DecodeAs(bytes, "jpeg"));
    return {};
}

int Bitmap::Width() const {
    return image ? image->width() : 0;
}

int Bitmap::Height() const {
    return image ? image->height() : 0;
}

Color Bitmap::Pixel(int x, int y) const {
    const QPoint point(x, Height() - 1 - y);
    return image && image->valid(point) ? Color::FromQt(image->pixelColor(point)) : Color::Clear();
}

QByteArray Bitmap::EncodePng() const {
    return Encode(ToQt(), "PNG", -1);
}

QByteArray Bitmap::EncodeJpeg(int quality) const {
    return Encode(ToQt(), "JPEG", quality);
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    if (!image || area.width <= 0 || area.height <= 0) return {};
    const QRect inside = QRect(area.x, Height() - area.y - area.height, area.width, area.height) & image->rect();
    return inside.isEmpty() ? Bitmap() : Bitmap(image->copy(inside));
}

Bitmap Bitmap::Resized(int width, int height) const {
    return image ? Bitmap(image->scaled(width, height)) : Bitmap();
}

Bitmap Bitmap::RotatedClockwise() const {
    return image ? Bitmap(image->transformed(QTransform().rotate(90))) : Bitmap();
}

Bitmap Bitmap::RotatedCounterClockwise() const {
    return image ? Bitmap(image->transformed(QTransform().rotate(-90))) : Bitmap();
}

Bitmap Bitmap::WithoutAlpha() const {
    return Bitmap(ToQt().convertToFormat(QImage::Format_RGB888));
}

QImage Bitmap::ToQt() const {
    return image ? *image : QImage();
}

bool Bitmap::operator==(const Bitmap& other) const {
    return image == other.image ||
           ToQt().convertToFormat(QImage::Format_ARGB32) == other.ToQt().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace velmor
