#pragma once

#include "framework/popup/PopupBase.h"
#include "model/records/TTicket.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Asks before a ticket moves from the app to the arcade. It stays open until the sender or the player closes it.
class TicketBoxConfirmationSendTicketPopup : public PopupBase<TicketBoxConfirmationSendTicketPopup> {
public:
    void Initialize(const TTicket& ticket, Callback<> useTicket);

private:
    void UseTicketButtonHandler() { onUse(); }

    Text contentText{this, "contentText"};
    Text inAppTicketCountBefore{this, "inApp.before"};
    Text inAppTicketCountAfter{this, "inApp.after"};
    Text inArcadeTitleText{this, "inArcade"};
    Text inArcadeTicketCountBefore{this, "inArcade.before"};
    Text inArcadeTicketCountAfter{this, "inArcade.after"};
    Button sendButton{this, "rightButton", &TicketBoxConfirmationSendTicketPopup::UseTicketButtonHandler};
    Button cancelButton{this, "leftButton", &TicketBoxConfirmationSendTicketPopup::Close};
    Callback<> onUse;
};

}  // namespace velmor
