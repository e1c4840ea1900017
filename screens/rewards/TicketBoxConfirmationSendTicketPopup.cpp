/*
 * Shows the ticket counts in the app and in the arcade before and after a transfer, and keeps the
 * callback that the send button runs.
 */
#include "screens/rewards/TicketBoxConfirmationSendTicketPopup.h"

#include "framework/text/Localize.h"

namespace velmor {

void TicketBoxConfirmationSendTicketPopup::Initialize(const TTicket& ticket, Callback<> useTicket) {
    onUse = std::move(useTicket);
    contentText.SetText(LocalizeFormat("send_arcade_confirm", TTicket::GetTicktName(ticket.type)));
    inAppTicketCountBefore.SetText(QString::number(ticket.count));
    // A preview only: with 3 tickets held it reads 2, while the ticket itself stays unchanged. The
    // caller should pass a count above 0.
    inAppTicketCountAfter.SetText(QString::number(ticket.count - 1));
    inArcadeTitleText.SetText(Localize(ticket.type == TicketType::Create600Power ? "ticketbox_inArcade_title_600power"
                                                                                 : "ticketbox_inArcade_title_normal"));
    inArcadeTicketCountBefore.SetText(QString::number(ticket.ArcadeTicketCount()));
    inArcadeTicketCountAfter.SetText(QString::number(ticket.UseAfterArcadeTicketCount()));
}

}  // namespace velmor
