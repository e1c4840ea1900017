#pragma once

#include "framework/popup/PopupBase.h"
#include "model/types/LicenseLayout.h"
#include "platform/engine/widgets/Toggle.h"

namespace velmor {

/// Asks in which corner the car's name stands.
class LicenseCarNameLayoutPopup : public PopupBase<LicenseCarNameLayoutPopup> {
public:
    void Initialize(LicenseCarNameLayout carNameLayout);

private:
    void OkButtonHandler();

    /// In the order of `LicenseCarNameLayout`.
    Toggle toggles[4]{{this, "upperLeft"}, {this, "lowerLeft"}, {this, "upperRight"}, {this, "lowerRight"}};
    Button okButton{this, "okButton", &LicenseCarNameLayoutPopup::OkButtonHandler};
};

}  // namespace velmor
