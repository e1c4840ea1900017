#pragma once

#include "framework/popup/PopupBase.h"
#include "model/records/TCar.h"
#include "model/records/TTicket.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Asks before a ticket is spent in the app. It stays open until the spender or the player closes it.
class UseTicketConfirmationPopup : public PopupBase<UseTicketConfirmationPopup> {
public:
    void Initialize(const TTicket& ticket, Callback<> useTicket);
    /// For a car's new name.
    void Initialize(int ticketCount, const TCar& car, const QString& inputName, Callback<> useTicket);

private:
    void Draw(const QString& question, int ticketCount);
    void UseTicketButtonHandler() { onUse(); }

    Text message{this, "message"};
    Text inAppTicketCountBefore{this, "inApp.before"};
    Text inAppTicketCountAfter{this, "inApp.after"};
    Button useButton{this, "rightButton", &UseTicketConfirmationPopup::UseTicketButtonHandler};
    Button cancelButton{this, "leftButton", &UseTicketConfirmationPopup::Close};
    Callback<> onUse;
};

}  // namespace velmor
