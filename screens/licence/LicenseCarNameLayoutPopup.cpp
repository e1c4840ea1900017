#include "screens/licence/LicenseCarNameLayoutPopup.h"

#include "screens/licence/LicenseImageView.h"

namespace velmor {

void LicenseCarNameLayoutPopup::Initialize(LicenseCarNameLayout carNameLayout) {
    for (int corner = 0; const Toggle& toggle : toggles)
        toggle.SetIsOn(LicenseCarNameLayout{corner++} == carNameLayout);
}

void LicenseCarNameLayoutPopup::OkButtonHandler() {
    const Toggle* chosen = std::ranges::find_if(toggles, &Toggle::IsOn);
    LicenseImageView::Instance().SetCarNameLayout(chosen == std::end(toggles) ? LicenseCarNameLayout::LowerLeft
                                                                              : LicenseCarNameLayout(chosen - toggles));
    Close();
}

}  // namespace velmor
