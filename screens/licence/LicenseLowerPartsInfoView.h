#pragma once

#include "platform/engine/SingletonBehavior.h"
#include "platform/engine/widgets/Toggle.h"
#include "screens/licence/LicenseThumbnailView.h"

namespace velmor {

/// The panel of the background's, the car photo's and the car name's thumbnails, each with the switch that shows or
/// hides its layer. Setting a switch from code leaves its layer as it is.
class LicenseLowerPartsInfoView : public SingletonBehavior<LicenseLowerPartsInfoView> {
public:
    LicenseThumbnailView& BgThumbnail() const { return *bgThumbnails; }
    LicenseThumbnailView& CarThumbnail() const { return *carThumbnails; }
    LicenseThumbnailView& CarNameThumbnail() const { return *carNameThumbnails; }

    void SetNameImageOnOffSwitch(bool isOn) const { nameOnOffSlider.SetIsOn(isOn); }
    void SetCarImageOnOffSwitch(bool isOn) const { carOnOffSlider.SetIsOn(isOn); }
    void SetBgImageOnOffSwitch(bool isOn) const { bgOnOffSlider.SetIsOn(isOn); }

    /// The car name's thumbnail goes with the name's layer.
    void RemoveCarImage() const { carThumbnails->RemoveThumbnail(); }
    void RemoveBgImage() const { bgThumbnails->RemoveThumbnail(); }

private:
    void NameImageOnOffSwitch(bool isOn);
    void CarImageOnOffSwitch(bool isOn);
    void BgImageOnOffSwitch(bool isOn);

    Child<LicenseThumbnailView> carNameThumbnails{this, "carNameThumbnail"};
    Child<LicenseThumbnailView> carThumbnails{this, "carThumbnail"};
    Child<LicenseThumbnailView> bgThumbnails{this, "bgThumbnail"};
    Toggle nameOnOffSlider{this, "nameOnOffSlider", &LicenseLowerPartsInfoView::NameImageOnOffSwitch};
    Toggle carOnOffSlider{this, "carOnOffSlider", &LicenseLowerPartsInfoView::CarImageOnOffSwitch};
    Toggle bgOnOffSlider{this, "bgOnOffSlider", &LicenseLowerPartsInfoView::BgImageOnOffSwitch};
};

}  // namespace velmor
