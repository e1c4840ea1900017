#pragma once

#include "platform/graphics/Color.h"

namespace velmor {

/// The colour that `hex` names, or `fallback` when it names none.
inline Color HexRgbStringToColor(Color fallback, const QString& hex) {
    return Color::Parse(hex).value_or(fallback);
}

}  // namespace velmor
