/*
 * Passes sprites to and from the `Picture` behind the handle. Without an item, setting does
 * nothing; an item of another kind logs a defect, and reading either gives a default sprite.
 */
#include "platform/engine/widgets/Image.h"

#include "platform/core/Log.h"
#include "platform/ui/Picture.h"

namespace velmor {

void Image::SetSprite(Sprite sprite) const {
    if (auto* picture = qobject_cast<Picture*>(Item()))
        picture->SetSprite(std::move(sprite));
    else if (Item())
        Log::Defect("{0} is not a picture", Item()->metaObject()->className());
}

Sprite Image::GetSprite() const {
    const auto* picture = qobject_cast<Picture*>(Item());
    return picture ? picture->GetSprite() : Sprite();
}

}  // namespace velmor
