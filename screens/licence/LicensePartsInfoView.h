#pragma once

#include "platform/engine/SingletonBehavior.h"
#include "screens/licence/LicenseImageResourceManager.h"
#include "screens/licence/LicenseLowerPartsInfoView.h"
#include "screens/licence/LicenseUpperPartsInfoView.h"

namespace velmor {

/// The editor's panels, whose thumbnails, one for each layer, are one group with one selected. A tap on a filled
/// thumbnail puts the frame on its layer; a tap on an empty or the selected one opens the layer's picker.
class LicensePartsInfoView : public SingletonBehavior<LicensePartsInfoView> {
public:
    LicenseThumbnailView& Thumbnail(int layerIndex) const;

private:
    using Index = LicenseLayerArrayIndex;

    void Awake() override;
    void SelectThumbnail(int layerIndex);
    static void ShowLicenseCarNameLayoutPopup();
    static void OpenPicker(int layerIndex);

    static constexpr const char* thumbnailNames[Index::Count]{"bgThumbnail",     "carThumbnail",    "partsThumbnail0",
                                                              "partsThumbnail1", "partsThumbnail2", "partsThumbnail3",
                                                              "carNameThumbnail"};
    Child<LicenseUpperPartsInfoView> upperPartsInfoView{this, "upperPartsInfoView"};
    Child<LicenseLowerPartsInfoView> lowerPartsInfoView{this, "lowerPartsInfoView"};
};

}  // namespace velmor
