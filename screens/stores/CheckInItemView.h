#pragma once

#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "server/records/StoresInfo.h"

namespace velmor {

/// One store of the check-in list.
class CheckInItemView : public Component {
public:
    void Initialize(const StoresInfo& shown);
    /// There are no more miles to earn today.
    void UpdateCheckedIn();

private:
    /// Offers the check-in, or shows it greyed where there are no miles to earn.
    void CheckInButtonActive(bool active);
    void OnSelect();
    void CheckInButtonHandler();
    void PlayerButtonHander();

    Text nameTextField{this, "nameTextField"};
    Text distanceTextField{this, "distanceTextField"};
    Text mileTextField{this, "mileTextField"};
    Widget isEventingToggle{this, "isEventingToggle"};
    Widget isWelcomingToggle{this, "isWelcomingToggle"};
    Image excitementImage{this, "excitementImage"};
    Button rowButton{this, "rowButton", &CheckInItemView::OnSelect};
    Button checkInButton{this, "checkInButton", &CheckInItemView::CheckInButtonHandler};
    Widget checkInNotActiveButton{this, "checkInNotActiveButton"};
    Button playerButton{this, "playerButton", &CheckInItemView::PlayerButtonHander};
    StoresInfo store;
};

}  // namespace velmor
