#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TTicket.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The row of one kind of ticket in the ticket box.
class TicketBoxItemView : public Component {
public:
    void Initialize(TicketType type);
    /// Shows the ticket of the row's own kind, or a count of 0 when `tickets` has none.
    void UpdateView(const std::vector<TTicket>& tickets);

    Callback<const TTicket&> OnSelectInformation;
    Callback<const TTicket&> OnSelectUseOrSend;

private:
    void SelectInformationButton() { OnSelectInformation(ticket); }
    void SelectUseOrSendButton() { OnSelectUseOrSend(ticket); }

    RemoteImage image{this, "image"};
    Text nameText{this, "nameText"};
    Text numberOfTicket{this, "numberOfTicket"};
    Text expirationDate{this, "expirationDate"};
    Button informationButton{this, "informationButton", &TicketBoxItemView::SelectInformationButton};
    Button useOrSendButton{this, "useOrSendButton", &TicketBoxItemView::SelectUseOrSendButton};
    TTicket ticket;
};

}  // namespace velmor
