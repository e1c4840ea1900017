/*
 * Declares the ticket box scene: a list of rows, the popups they lead to and the routines that
 * talk to the server. Two popups ask for consent, one for mile tickets used in the app and one for
 * tickets sent to the arcade.
 */
#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/List.h"
#include "screens/rewards/RewardPopups.h"
#include "screens/rewards/TicketBoxConfirmationSendTicketPopup.h"
#include "screens/rewards/TicketBoxInformationPopup.h"
#include "screens/rewards/TicketBoxItemView.h"
#include "screens/rewards/UseTicketConfirmationPopup.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The player's tickets, a row for each kind: the stored ones at once, then the server's.
class TicketBoxController : public VelmorSceneController<TicketBoxController> {
    void Start() override;

    Routine Refresh();
    void UpdateView(const std::vector<TTicket>& tickets);

    void SelectInformation(const TTicket& ticket);
    void SelectUseOrSend(const TTicket& ticket);
    // Takes its ticket by value, because the routine goes on after a wait, when the caller's
    // reference may no longer hold.
    Routine ConfirmSending(TTicket ticket);
    void UseTicket(const TTicket& ticket);
    Routine UseMileTicket();
    Routine SendTicket(TicketType type);
    static void TicketHistoryButtonHandler();
    /// The licence materials first, then the other rewards; nothing for none.
    void ShowCompensationPopup(const OptionalList<MileCompensation>& compensations);

    List<TicketBoxItemView> ticketBoxItemViews{this, "rows"};
    Button historyButton{this, "historyButton", &TicketBoxController::TicketHistoryButtonHandler};
    Child<TicketBoxInformationPopup> informationPopup{this, "informationPopup"};
    Child<TicketBoxConfirmationSendTicketPopup> sendPopup{this, "sendPopup"};
    Child<UseTicketConfirmationPopup> usePopup{this, "usePopup"};
    Child<RewardPopups> rewardPopups{this, "rewardPopups"};
    // The one request that spends a ticket, shared by UseMileTicket and SendTicket, so neither can
    // start while the other runs.
    RoutineHandle spending;
};

}  // namespace velmor
