#pragma once

namespace velmor {

/// A point, size or scale on the canvas. The app's logic counts y upwards.
struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
};

/// A rectangle of whole pixels; each use says from which corner it counts.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

}  // namespace velmor
