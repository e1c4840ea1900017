/*
 * Translates between the four toggles and LicenseCarNameLayout by position in the array, and
 * passes the choice to LicenseImageView on OK.
 */
#include "screens/licence/LicenseCarNameLayoutPopup.h"

#include "screens/licence/LicenseImageView.h"

namespace velmor {

void LicenseCarNameLayoutPopup::Initialize(LicenseCarNameLayout carNameLayout) {
    for (int corner = 0; const Toggle& toggle : toggles)
        toggle.SetIsOn(LicenseCarNameLayout{corner++} == carNameLayout);
}

void LicenseCarNameLayoutPopup::OkButtonHandler() {
    // Remains the answer when no toggle is on; with several on, the last would win.
    auto chosen = LicenseCarNameLayout::LowerLeft;
    for (int corner = 0; const Toggle& toggle : toggles) {
        if (toggle.IsOn()) chosen = LicenseCarNameLayout{corner};
        ++corner;
    }
    LicenseImageView::Instance().SetCarNameLayout(chosen);
    Close();
}

}  // namespace velmor
