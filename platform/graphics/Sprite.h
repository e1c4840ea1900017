#pragma once

#include <QString>

#include "platform/graphics/Bitmap.h"

namespace velmor {

/// What an image widget shows: a bitmap, a picture shipped with the app (drawn sharp at any size), or nothing.
class Sprite {
public:
    Sprite() = default;
    Sprite(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

    /// The shipped picture at a resource path such as "Textures/Level/Rank_A". A missing one is a defect.
    static Sprite Load(const QString& path);
    /// The same for a path that outside data chose, where a missing picture is no mistake of the app.
    static Sprite TryLoad(const QString& path);

    explicit operator bool() const { return bitmap || !path.isEmpty(); }
    /// The resource path of a shipped picture; empty for any other.
    const QString& Path() const { return path; }

    /// The natural size in pixels.
    Vector2 Size() const;
    /// The picture at its natural size.
    Bitmap ToBitmap() const;
    /// The picture stretched smoothly to a size.
    Bitmap Render(int width, int height) const;

private:
    Bitmap bitmap;
    QString path;
};

}  // namespace velmor
