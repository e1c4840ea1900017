#include "screens/garage/ReturnController.h"

#include "platform/engine/Screen.h"

namespace velmor {

void ReturnController::Start() {
    VelmorSceneControllerBase::Start();
    UpdateView();
}

void ReturnController::UpdateView() {
    const auto cars =
        GetData<OptionalList<CarDetailReturnData>>(tabs.Index() == 1 ? "return_possible_data" : "return_dec_data");
    itemContainer.Clear();
    itemContainer.ScrollToTop();
    for (const auto& car : OrderByDescending(cars, &CarDetailReturnData::last_played_at_time)) {
        auto& row = itemContainer.Add();
        row.OnCarImageSelectedWithReturn = {this, &ReturnController::ShowFullScreenImage};
        row.InitializeForReturn(car);
    }
    returnOfNumber.SetText(QString::number(cars.size()));
    noDataText.SetActive(cars.empty());
}

void ReturnController::ShowFullScreenImage(const CarDetailReturnData& car) {
    fullScreenImage->ShowFullScreenImage(car.GetImageUrl(Screen::Instance().Height()));
}

}  // namespace velmor
