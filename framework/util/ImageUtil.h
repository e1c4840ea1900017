#pragma once

#include <QByteArray>

#include "platform/core/Geometry.h"

/// Sizes and signatures of pictures.
namespace velmor::ImageUtil {

/// The image scaled to the rectangle's width when it is upright, else to its height; the other side may overflow.
/// An image without area gives no size.
inline Vector2 FitInRect(float imageWidth, float imageHeight, float rectWidth, float rectHeight) {
    if (imageWidth <= 0 || imageHeight <= 0) return {};
    if (imageWidth < imageHeight) return {rectWidth, rectWidth / imageWidth * imageHeight};
    return {rectHeight / imageHeight * imageWidth, rectHeight};
}

inline bool IsPng(QByteArrayView data) {
    return data.startsWith("\x89PNG\r\n\x1A\n");
}

/// True for JFIF files only, not for those that begin with an Exif segment.
inline bool IsJpeg(QByteArrayView data) {
    return data.startsWith(QByteArrayLiteral("\xFF\xD8\xFF\xE0\x00\x10JFIF"));
}

}  // namespace velmor::ImageUtil
