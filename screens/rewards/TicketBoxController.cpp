/*
 * Lists the player's tickets by kind and spends them. A row reports a press through its callback;
 * SelectUseOrSend then chooses a confirmation popup or another scene by the ticket's kind. A
 * confirmed ticket goes through UseTicket, which lets one request run at a time, and after a
 * success the list is fetched again.
 */
#include "screens/rewards/TicketBoxController.h"

#include "framework/popup/TextPopup.h"
#include "screens/rewards/TicketBoxSelectCarController.h"
#include "server/Api.h"
#include "server/commands/GetCarListApi.h"
#include "server/commands/GetTicketListApi.h"
#include "server/commands/UseTicketApi.h"

namespace velmor {

void TicketBoxController::Start() {
    VelmorSceneControllerBase::Start();
    using enum TicketType;
    for (const TicketType type : {ChangeName, Continue, Fulltune, Create600Power, Mile}) {
        auto& row = ticketBoxItemViews.Add();
        row.OnSelectInformation = {this, &TicketBoxController::SelectInformation};
        row.OnSelectUseOrSend = {this, &TicketBoxController::SelectUseOrSend};
        // Sets the row's kind, by which UpdateView later finds its ticket, so it must come before
        // the first update.
        row.Initialize(type);
    }
    UpdateView(TTicket::GetAll());
    Run(Refresh());
}

Routine TicketBoxController::Refresh() {
    const auto response = co_await Api::CallWithLoading(GetTicketListApi{});
    // On a failed or empty answer the rows keep the tickets they already show.
    if (ValidateApiResponse(response) && response.HasData()) UpdateView(response.data.tickets);
}

void TicketBoxController::UpdateView(const std::vector<TTicket>& tickets) {
    for (auto* row : ticketBoxItemViews.All()) row->UpdateView(tickets);
}

void TicketBoxController::SelectInformation(const TTicket& ticket) {
    informationPopup->Initialize(ticket.type);
    informationPopup->Show();
}

void TicketBoxController::SelectUseOrSend(const TTicket& ticket) {
    if (ticket.type == TicketType::Mile) {
        // The lambda holds its own copy of the ticket, since the reference points into a row that
        // a refresh overwrites.
        usePopup->Initialize(ticket, {this, [this, ticket] { UseTicket(ticket); }});
        usePopup->Show();
    } else if (ticket.type == TicketType::ChangeName) {
        // Stored before the scene changes, because the car screen reads the count from there.
        TicketBoxSelectCarController::SetTicketCount(ticket.count);
        VelmorSceneLoader::LoadTicketBoxSelectCarScene();
    } else {
        Run(ConfirmSending(ticket));
    }
}

Routine TicketBoxController::ConfirmSending(TTicket ticket) {
    const auto response = co_await Api::CallWithLoading(GetCarListApi{});
    if (!ValidateApiResponse(response)) co_return;

    // Sending needs at least one registered car; with none, the player gets a message and no
    // confirmation.
    if (response.data.cars.empty()) {
        TextPopup::Alert(Localize("ticketbox_car_unregistered_error"), "");
    } else {
        sendPopup->Initialize(ticket, {this, [this, ticket] { UseTicket(ticket); }});
        sendPopup->Show();
    }
}

void TicketBoxController::UseTicket(const TTicket& ticket) {
    // A second press during a running request is dropped, so it cannot spend another ticket.
    if (!spending.IsRunning())
        spending = Run(ticket.type == TicketType::Mile ? UseMileTicket() : SendTicket(ticket.type));
}

Routine TicketBoxController::UseMileTicket() {
    const auto response = co_await Api::CallWithLoading(UseTicketApi{TicketType::Mile});
    if (!ValidateApiResponse(response)) co_return;

    // Reached only after a success; on a failure the confirmation stays open. The rewards then
    // wait for the message, and the refresh comes last.
    usePopup->Close();
    co_await TextPopup::Alert(Localize("issued_earn_miles_request"), Localize("earn_miles_complete"));
    ShowCompensationPopup(response.data.compensations);
    co_await Refresh();
}

Routine TicketBoxController::SendTicket(TicketType type) {
    if (!ValidateApiResponse(co_await Api::CallWithLoading(UseTicketApi{type}))) co_return;

    sendPopup->Close();
    co_await TextPopup::Alert(LocalizeFormat("send_arcade", TTicket::GetTicktName(type)),
                              Localize("complete_sending_tickets"));
    co_await Refresh();
}

void TicketBoxController::TicketHistoryButtonHandler() {
    VelmorSceneLoader::LoadTicketHistoryScene();
}

void TicketBoxController::ShowCompensationPopup(const OptionalList<MileCompensation>& compensations) {
    rewardPopups->Show(compensations);
}

}  // namespace velmor
