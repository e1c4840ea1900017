#pragma once

#include "framework/loaders/RemoteImage.h"
#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/Text.h"
#include "screens/shell/VelmorSceneLoader.h"
#include "server/records/MileCompensation.h"

namespace velmor {

/// The licence materials that miles have earned. The tickets earned with them follow when it is closed.
class MissionCompleteLicensePartsPopup : public PopupBase<MissionCompleteLicensePartsPopup> {
public:
    /// Counts every material and pictures the first three.
    void Initialize(const std::vector<MileCompensation>& licenseComps, std::vector<MileCompensation> tickets);
    void Close() override;

private:
    /// Opens the licence editor, where the materials are used.
    static void LicenseButtonHandler();

    Text numberOfLicenseParts{this, "numberOfLicenseParts"};
    Text context{this, "context"};
    std::array<RemoteImage, 3> materialImages{{{this, "material0"}, {this, "material1"}, {this, "material2"}}};
    Button licenseButton{this, "licenseButton", &MissionCompleteLicensePartsPopup::LicenseButtonHandler};
    Button okButton{this, "okButton", &MissionCompleteLicensePartsPopup::Close};
    std::vector<MileCompensation> ticketComps;
};

}  // namespace velmor
