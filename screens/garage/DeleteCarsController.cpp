#include "screens/garage/DeleteCarsController.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "server/Api.h"
#include "server/commands/DeleteCarApi.h"
#include "server/commands/GetReservationCarDeleteApi.h"

namespace velmor {

namespace {

constexpr int AllReservedCars = -1;

bool ReservationCarDataEqual(const std::vector<TReservationCarDelete>& cars1,
                             const std::vector<TReservationCarDelete>& cars2) {
    return std::ranges::equal(cars1, cars2, {}, &TReservationCarDelete::id, &TReservationCarDelete::id);
}

}  // namespace

void DeleteCarsController::Start() {
    VelmorSceneControllerBase::Start();
    UpdateView(TReservationCarDelete::GetAll());
    Run(Load());
}

Routine DeleteCarsController::Load() {
    const auto response = co_await Api::CallWithLoading(GetReservationCarDeleteApi{});
    if (ValidateApiResponse(response)) UpdateView(response.data.cars);
}

void DeleteCarsController::UpdateView(std::vector<TReservationCarDelete> list) {
    cars = std::move(list);
    itemContainer.Clear();
    for (const auto& car : cars) {
        auto& row = itemContainer.Add();
        row.OnSelectedWithDeleteCar = {this, &DeleteCarsController::SelectCar};
        row.InitializeForDeleteCar(car);
    }
    deleteOfNumber.SetText(QString::number(cars.size()));
    allDeleteButton.SetInteractable(!cars.empty());
    noDataText.SetActive(cars.empty());
}

void DeleteCarsController::SelectCar(const TReservationCarDelete& car) {
    deletePopup->Show();
    deletePopup->Initialize(car, {this, [this, id = car.id] { return DeleteOneCar(id); }});
}

Routine DeleteCarsController::DeleteAllCarButtonHandler() {
    const auto answer = co_await TextPopup::Instance().Show(Localize("deleted_car_confirm_message"),
                                                            Localize("deleted_car_confirm_title"), ButtonType::YesNo);
    if (answer.IsYes() && co_await IsListUnchanged()) co_await DeleteCar(AllReservedCars);
}

/// The server deletes whatever is reserved by then, so the player must have seen exactly that.
Task<bool> DeleteCarsController::IsListUnchanged() {
    // No overlay covers the check, and a second deletion must not start during it.
    allDeleteButton.SetInteractable(false);
    itemContainer.SetInputBlocked(true);
    const auto response = co_await Api::Call(GetReservationCarDeleteApi{});
    itemContainer.SetInputBlocked(false);
    allDeleteButton.SetInteractable(!cars.empty());
    if (!ValidateApiResponse(response)) co_return false;
    if (ReservationCarDataEqual(response.data.cars, cars)) co_return true;

    TextPopup::Alert(Localize("cardalete_data_has_been_updated"), Localize("cardelete_unregistered_title"));
    UpdateView(response.data.cars);
    co_return false;
}

Routine DeleteCarsController::DeleteOneCar(quint64 carId) {
    // Cut to the request's 32 bits, a larger id would name another car, or all of them.
    if (std::in_range<int>(carId))
        co_await DeleteCar(static_cast<int>(carId));
    else
        TextPopup::Alert(Localize("delete_car_refused"));
}

Routine DeleteCarsController::DeleteCar(int carId) {
    if (!ValidateApiResponse(co_await Api::CallWithLoading(DeleteCarApi{carId}))) co_return;

    // The deleted car's pop-up stays until the message is confirmed: an error that takes the message's place leaves it.
    const Callback<> closePopup{this, [this] { deletePopup->Close(); }};
    TextPopup::Alert(Localize("deleted_car"), Localize("completed_car_remove")).YES(closePopup);
    const auto response = co_await Api::Call(GetReservationCarDeleteApi{});
    if (ValidateApiResponse(response)) UpdateView(response.data.cars);
}

}  // namespace velmor
