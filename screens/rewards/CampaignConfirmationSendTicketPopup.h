#pragma once

#include "framework/popup/PopupBase.h"
#include "model/records/TTicket.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Asks before the campaign's ticket goes to the arcade. Confirming leaves it open, for its owner to close.
class CampaignConfirmationSendTicketPopup : public PopupBase<CampaignConfirmationSendTicketPopup> {
public:
    void Initialize(int arcadeTicketCount) {
        inArkedTicketCountBefore.SetText(QString::number(arcadeTicketCount));
        inArkedTicketCountAfter.SetText(
            QString::number(TTicket{.arcade_count = arcadeTicketCount}.UseAfterArcadeTicketCount()));
    }

    Callback<> OnConfirmed;

private:
    Text inArkedTicketCountBefore{this, "inArcade.before"};
    Text inArkedTicketCountAfter{this, "inArcade.after"};
    Button cancelButton{this, "leftButton", &PopupManager::Close};
    Button confirmButton{this, "rightButton", [this] { OnConfirmed(); }};
};

}  // namespace velmor
