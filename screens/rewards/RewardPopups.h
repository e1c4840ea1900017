#pragma once

#include "platform/engine/Child.h"
#include "screens/rewards/MissionCompleteLicensePartsPopup.h"
#include "screens/rewards/MissionCompleteTicketPopup.h"

namespace velmor {

/// Presents what miles have earned. It stands among a page's `overlays`, because its buttons leave the scene.
class RewardPopups : public Component {
public:
    /// The licence materials on one page, then each ticket on its own. Nothing opens for an empty list.
    void Show(const OptionalList<MileCompensation>& rewards);

private:
    Child<MissionCompleteLicensePartsPopup> licensePopup{this, "licensePopup"};
    Child<MissionCompleteTicketPopup> ticketPopup{this, "ticketPopup"};
};

}  // namespace velmor
