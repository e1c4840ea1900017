#pragma once

#include "platform/engine/SingletonBehavior.h"
#include "platform/engine/widgets/Toggle.h"
#include "screens/licence/LicenseImageResourceManager.h"
#include "screens/licence/LicenseThumbnailView.h"

namespace velmor {

/// The editor's panel: a thumbnail for each layer, of which one is selected, and the three switches. A tap on a filled
/// thumbnail puts the frame on its layer; a tap on an empty or the selected one opens the layer's picker.
class LicensePartsInfoView : public SingletonBehavior<LicensePartsInfoView> {
public:
    LicenseThumbnailView& Thumbnail(int layerIndex) const { return *thumbnails[layerIndex]; }
    void SetSwitches(const LicenseImageResourceManager& data);

private:
    using Index = LicenseLayerArrayIndex;

    void Awake() override;
    void SelectThumbnail(int layerIndex);
    static void ShowLicenseCarNameLayoutPopup();
    static void OpenPicker(int layerIndex);

    static constexpr const char* thumbnailNames[Index::Count]{"bgThumbnail",     "carThumbnail",    "partsThumbnail0",
                                                              "partsThumbnail1", "partsThumbnail2", "partsThumbnail3",
                                                              "carNameThumbnail"};
    Child<LicenseThumbnailView> thumbnails[Index::Count]{
        {this, thumbnailNames[0]}, {this, thumbnailNames[1]}, {this, thumbnailNames[2]}, {this, thumbnailNames[3]},
        {this, thumbnailNames[4]}, {this, thumbnailNames[5]}, {this, thumbnailNames[6]}};
    Toggle bgOnOffSlider{this, "bgOnOffSlider"};
    Toggle carOnOffSlider{this, "carOnOffSlider"};
    Toggle nameOnOffSlider{this, "nameOnOffSlider"};
};

}  // namespace velmor
