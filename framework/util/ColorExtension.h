#pragma once

#include "platform/graphics/Color.h"

namespace velmor::ColorExtension {

/// The colour that `hex` names, or `fallback` when it names none.
inline Color HexRgbStringToColor(Color fallback, const QString& hex) {
    return Color::Parse(hex).value_or(fallback);
}

}  // namespace velmor::ColorExtension
