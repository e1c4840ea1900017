/*
 * Draws one ticket row in two steps: Initialize fixes the kind and its unchanging parts, and
 * UpdateView fills in the count and expiry as often as new data comes.
 */
#include "screens/rewards/TicketBoxItemView.h"

#include "framework/text/Localize.h"
#include "screens/rewards/TicketPicture.h"

namespace velmor {

void TicketBoxItemView::Initialize(TicketType type) {
    ticket.type = type;
    image.Load(LoadTicketThumbnail(type));
    nameText.SetText(TTicket::GetTicktName(type));
    const bool isUsedInApp = type == TicketType::ChangeName || type == TicketType::Mile;
    useOrSendButton.SetText(Localize(isUsedInApp ? "ticketbox_use" : "ticketbox_send"));
}

void TicketBoxItemView::UpdateView(const std::vector<TTicket>& tickets) {
    const auto held = std::ranges::find(tickets, ticket.type, &TTicket::type);
    // The empty ticket keeps the kind, or the next update would search for the wrong one.
    ticket = held != tickets.end() ? *held : TTicket{.type = ticket.type};

    const QString expiry = ticket.ExpirationDate();
    expirationDate.SetText(expiry.isEmpty() ? "-" : expiry);
    numberOfTicket.SetText(QString::number(ticket.count));
    useOrSendButton.SetInteractable(ticket.count > 0);
}

}  // namespace velmor
