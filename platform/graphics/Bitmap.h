#pragma once

#include <memory>

#include <QByteArray>

#include "platform/core/Geometry.h"
#include "platform/graphics/Color.h"

class QImage;

namespace velmor {

/// Pixels that never change, cheap to copy; or none, which every operation passes on. Coordinates count from the lower
/// left corner.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(QImage image);

    static Bitmap Filled(int width, int height, Color color);
    /// Reads a PNG or JPEG file; none for anything else.
    static Bitmap Decode(const QByteArray& bytes);
    /// As `Decode`, except that the file's header alone is read now and its pixels when they are first needed: a
    /// picture that is never drawn, as the banner or the logo of a row out of view, is never decoded. Should its pixels
    /// then turn out unreadable, it is blank at the size that its header gave.
    static Bitmap DecodeWhenUsed(const QByteArray& bytes);

    explicit operator bool() const { return pixels != nullptr; }
    int Width() const;
    int Height() const;
    Color Pixel(int x, int y) const;

    QByteArray EncodePng() const;
    QByteArray EncodeJpeg(int quality = 75) const;

    /// The part of `area` that lies inside the picture.
    Bitmap Cropped(PixelRect area) const;
    /// Resized by point sampling.
    Bitmap Resized(int width, int height) const;
    Bitmap RotatedClockwise() const;
    Bitmap RotatedCounterClockwise() const;
    Bitmap WithoutAlpha() const;

    QImage ToQt() const;

    /// Whether one is a copy of the other, which costs nothing to tell.
    bool IsSame(const Bitmap& other) const { return pixels == other.pixels; }
    /// Whether both show the same pixels.
    bool operator==(const Bitmap& other) const;

private:
    class Pixels;

    explicit Bitmap(std::shared_ptr<const Pixels> pixels);
    /// The pixels, decoded first if they still wait for it; null for none.
    const QImage* Image() const;

    std::shared_ptr<const Pixels> pixels;
};

}  // namespace velmor
