/*
 * Gives access to the parts' thumbnails by their position among the parts, not by layer index.
 */
#pragma once

#include "platform/engine/SingletonBehavior.h"
#include "screens/licence/LicenseThumbnailView.h"

namespace velmor {

/// The panel of the four parts' thumbnails, in parts order.
class LicenseUpperPartsInfoView : public SingletonBehavior<LicenseUpperPartsInfoView> {
public:
    // The index must be 0 to 3 and is not checked; callers with a layer index subtract FirstParts
    // first.
    LicenseThumbnailView& Thumbnail(int layerIndexInType) const { return *partsThumbnails[layerIndexInType]; }
    void RemovePartsImage(int layerIndexInType) const { Thumbnail(layerIndexInType).RemoveThumbnail(); }

private:
    Child<LicenseThumbnailView> partsThumbnails[4]{
        {this, "partsThumbnail0"}, {this, "partsThumbnail1"}, {this, "partsThumbnail2"}, {this, "partsThumbnail3"}};
};

}  // namespace velmor
