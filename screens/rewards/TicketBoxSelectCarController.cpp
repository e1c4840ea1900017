/*
 * Leads a name change from the choice of a car to the server request. SelectCar opens the name
 * popup, its callback UseConfirm opens the confirmation, and that one's callback UseTicket starts
 * Rename. The car and the name travel along in the lambdas' copies, while the ticket count is read
 * afresh from the targeted data.
 */
#include "screens/rewards/TicketBoxSelectCarController.h"

#include "framework/popup/TextPopup.h"
#include "screens/garage/ListCarItemView.h"
#include "server/Api.h"
#include "server/commands/GetCarListApi.h"
#include "server/commands/UseTicketApi.h"

namespace velmor {

namespace {

constexpr const char* ticketCountKey = "ticket_count";

}  // namespace

// The count lives in the targeted data alone, so it is still right after a reload of the screen.
void TicketBoxSelectCarController::SetTicketCount(int count) {
    SetTargetedData("TicketBoxSelectCar", ticketCountKey, count);
}

int TicketBoxSelectCarController::TicketCount() {
    return GetTargetedData(ticketCountKey, -1);
}

void TicketBoxSelectCarController::Start() {
    Paged::Start();
    // Set before Initialize, which sets up the pager and draws the page.
    partsNumOfPage = 10;
    Initialize(TCar::GetAll());
    Run(Refresh());
}

Routine TicketBoxSelectCarController::Refresh() {
    const auto response = co_await Api::CallWithLoading(GetCarListApi{});
    if (ValidateApiResponse(response)) Initialize(response.data.cars);
}

Routine TicketBoxSelectCarController::RefreshQuietly() {
    const auto response = co_await Api::Call(GetCarListApi{});
    // A failure here passes without a message and leaves the list as it was, since the rename
    // itself has already succeeded.
    if (response.Success()) Initialize(response.data.cars);
}

void TicketBoxSelectCarController::Initialize(std::vector<TCar> list) {
    cars = std::move(list);
    SetupPager(cars.size());
    UpdateView();
}

void TicketBoxSelectCarController::UpdateView() {
    Paged::UpdateView();
    for (const TCar& car : CurrentPage(cars)) {
        auto& row = itemContainer.Add<ListCarItemView>();
        row.OnSelectedWithCar = {this, &TicketBoxSelectCarController::SelectCar};
        row.InitializeForTicketBox(car);
    }
    noDataText.SetActive(cars.empty());
}

void TicketBoxSelectCarController::SelectCar(const TCar& car) {
    namePopup->Initialize(car, {this, [this, car](const QString& name) { UseConfirm(car, name); }});
    namePopup->Show();
}

void TicketBoxSelectCarController::UseConfirm(const TCar& car, const QString& name) {
    usePopup->Initialize(TicketCount(), car, name, {this, [this, car, name] { UseTicket(car, name); }});
    usePopup->Show();
}

void TicketBoxSelectCarController::UseTicket(const TCar& car, const QString& name) {
    // Ignores a second confirmation while a rename runs, so one choice costs one ticket.
    if (!renaming.IsRunning()) renaming = Run(Rename(car.id, name));
}

Routine TicketBoxSelectCarController::Rename(quint64 carId, QString name) {
    const auto response =
        co_await Api::CallWithLoading(UseTicketApi{TicketType::ChangeName, static_cast<int>(carId), name});
    if (!ValidateApiResponse(response)) co_return;

    // Keeps the stored count in step with the ticket just spent: from 3 it goes to 2, which the
    // next confirmation shows.
    SetTicketCount(TicketCount() - 1);
    usePopup->Close();
    // Not awaited, so the message below appears without waiting for the new list.
    Run(RefreshQuietly());
    TextPopup::Instance().Show(Localize("issued_car_name_change_request"), Localize("car_name_change_complete"),
                               Localize("car_name_change_warning"), ButtonType::Ok);
}

}  // namespace velmor
