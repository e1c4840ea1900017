#pragma once

#include <QString>

#include "platform/graphics/Bitmap.h"

namespace velmor {

/// Draws the codes that players exchange, and looks for one in a camera frame.
class PQRCodeManager {
public:
    /// What `Read` gives when it finds no code.
    static constexpr auto NothingRead = "-1";

    /// The code has no margin, so whatever shows it must surround it with white. None for an empty text.
    static Bitmap Write(const QString& text, int width, int height);
    /// A picture of the size of `texture` that is filled with the code.
    static Bitmap Create(const QString& text, const Bitmap& texture) {
        return Write(text, texture.Width(), texture.Height());
    }
    /// Decodes one square of a frame that lies on its side. The square is centred across the frame; along it, it begins
    /// `anchorY` less 40 pixels before the right edge. One that would stick out is moved, and then cut, to fit.
    static QString Read(const Bitmap& frame, int side, float anchorY);
};

}  // namespace velmor
