/*
 * Puts the question and the ticket counts on the popup. Both ways of initialising it store the
 * callback and meet in Draw; the use button later runs that callback and leaves the closing to
 * others.
 */
#include "screens/rewards/UseTicketConfirmationPopup.h"

#include "framework/text/Localize.h"

namespace velmor {

void UseTicketConfirmationPopup::Initialize(const TTicket& ticket, Callback<> useTicket) {
    onUse = std::move(useTicket);
    Draw(LocalizeFormat("ticketbox_use_confirm", TTicket::GetTicktName(ticket.type)), ticket.count);
}

void UseTicketConfirmationPopup::Initialize(int ticketCount, const TCar& car, const QString& inputName,
                                            Callback<> useTicket) {
    onUse = std::move(useTicket);
    Draw(LocalizeFormat("ticketbox_rename_confirm", car.name, inputName), ticketCount);
}

void UseTicketConfirmationPopup::Draw(const QString& question, int ticketCount) {
    message.SetText(question);
    inAppTicketCountBefore.SetText(QString::number(std::max(ticketCount, 0)));
    // Three tickets show as 3 and 2; none, or a negative count, shows as 0 and 0.
    inAppTicketCountAfter.SetText(QString::number(std::max(ticketCount, 1) - 1));
}

}  // namespace velmor
