#pragma once

#include "framework/loaders/RemoteImage.h"
#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/Text.h"
#include "server/records/MileCompensation.h"

namespace velmor {

/// The tickets that miles have earned, one to a page.
class MissionCompleteTicketPopup : public PopupBase<MissionCompleteTicketPopup> {
public:
    /// An index beyond the list changes nothing.
    void Initialize(std::vector<MileCompensation> tickets, size_t index);
    /// Turns to the next ticket, and closes only after the last.
    void Close() override;

private:
    void TicketBoxButtonHandler();

    Text numberOfLicenseParts{this, "ticketCount"};
    Text context{this, "context"};
    Text ticketName{this, "ticketCount.rewardName"};
    RemoteImage ticketImage{this, "ticketImage"};
    Button ticketBoxButton{this, "ticketBoxButton", &MissionCompleteTicketPopup::TicketBoxButtonHandler};
    Button okButton{this, "okButton", &MissionCompleteTicketPopup::Close};
    std::vector<MileCompensation> ticketComps;
    size_t showIndex = 0;
};

}  // namespace velmor
