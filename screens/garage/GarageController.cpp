#include "screens/garage/GarageController.h"

#include "screens/garage/ListCarItemView.h"
#include "server/Api.h"
#include "server/commands/GetCarListApi.h"

namespace velmor {

namespace {

/// Whether two lists hold the same cars, field for field, in the same order.
bool CarDataEqual(const std::vector<TCar>& cars1, const std::vector<TCar>& cars2) {
    return std::ranges::equal(cars1, cars2, &TCar::Equal);
}

}  // namespace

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
    // A list that could not be read says nothing of whether there are cars.
    if (!ValidateApiResponse(response)) co_return;
    if (!CarDataEqual(cars, TCar::GetAll())) Initialize(TCar::GetAll());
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

void GarageController::AlbumButtonHandler() {
    VelmorSceneLoader::LoadAlbumScene();
}

void GarageController::RankingButtonHandler() {
    VelmorSceneLoader::LoadRankingSelectScene();
}

}  // namespace velmor
