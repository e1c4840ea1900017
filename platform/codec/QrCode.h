#pragma once

#include <optional>

#include <QString>

#include "platform/graphics/Bitmap.h"

/// QR codes as pictures.
namespace velmor::QrCode {

/// The code, black on white and centred, with at least `margin` modules of white around it; readers want four, here
/// or in the layout. It is larger than asked for when the code does not fit. None for an empty or overlong text.
Bitmap Encode(const QString& text, int width, int height, int margin = 0);

/// The text of a code in the picture, whichever way it is turned.
std::optional<QString> Decode(const Bitmap& picture);

}  // namespace velmor::QrCode
