/*
 * Passes the player's use of the three switches on to LicenseImageView, which shows or hides the
 * layer and stores the state; nothing is kept here.
 */
#include "screens/licence/LicenseLowerPartsInfoView.h"

#include "screens/licence/LicenseImageView.h"

namespace velmor {

void LicenseLowerPartsInfoView::NameImageOnOffSwitch(bool isOn) {
    LicenseImageView::Instance().ImageOnOffSwitch(LicenseLayerType::CarNameAndRank, isOn);
}

void LicenseLowerPartsInfoView::CarImageOnOffSwitch(bool isOn) {
    LicenseImageView::Instance().ImageOnOffSwitch(LicenseLayerType::Car, isOn);
}

void LicenseLowerPartsInfoView::BgImageOnOffSwitch(bool isOn) {
    LicenseImageView::Instance().ImageOnOffSwitch(LicenseLayerType::Bg, isOn);
}

}  // namespace velmor
