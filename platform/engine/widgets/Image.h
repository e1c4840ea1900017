#pragma once

#include "platform/engine/Widget.h"
#include "platform/graphics/Sprite.h"

namespace velmor {

/// A `Picture`, `Photo` or `Icon` of a layout.
class Image : public Widget {
public:
    using Widget::Widget;

    void SetSprite(Sprite sprite) const;
    Sprite GetSprite() const;
    void Clear() const { SetSprite({}); }
    /// Draws the whole picture in one colour; a clear one gives it its own colours back.
    void SetColor(Color color) const { SetColorProperty("color", color); }
};

}  // namespace velmor
