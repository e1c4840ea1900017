#include "screens/garage/GarageController.h"

#include "screens/garage/ListCarItemView.h"
#include "server/Api.h"
#include "server/commands/GetCarListApi.h"

namespace velmor {

void GarageController::Start() {
    Paged::Start();
    partsNumOfPage = 10;
    Initialize(TCar::GetAll());
    // Nothing stored is not the same as no car.
    if (!TCar::Exists()) noDataText.SetActive(false);
    Run(Refresh());
}

Routine GarageController::Refresh() {
    const auto response = co_await Api::Call(GetCarListApi{});
    if (ValidateApiResponse(response) && !std::ranges::equal(cars, TCar::GetAll(), &TCar::Equal))
        Initialize(TCar::GetAll());
    noDataText.SetActive(cars.empty());
}

void GarageController::Initialize(std::vector<TCar> list) {
    cars = std::move(list);
    SetupPager(cars.size());
    UpdateView();
}

void GarageController::UpdateView() {
    Paged::UpdateView();
    for (const TCar& car : CurrentPage(cars)) {
        auto& row = itemContainer.Add<ListCarItemView>();
        row.OnSelectedWithCar = {this, &GarageController::SelectCar};
        row.InitializeForGarageTop(car);
    }
    noDataText.SetActive(cars.empty());
}

void GarageController::SelectCar(const TCar& car) {
    SaveScrollPosition();
    VelmorSceneLoader::LoadCarDetailScene(static_cast<int>(car.id));
}

}  // namespace velmor
