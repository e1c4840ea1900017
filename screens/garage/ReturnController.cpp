/*
 * Shows two lists of returned cars, one at a time, as the tabs choose. Start reads both lists from
 * the scene's data and sorts them newest first before the first UpdateView, because a tab that is
 * already drawn is not drawn again.
 */
#include "screens/garage/ReturnController.h"

#include "platform/engine/Screen.h"

namespace velmor {

void ReturnController::Start() {
    VelmorSceneControllerBase::Start();
    const auto newestFirst = [](const char* key) {
        return OrderByDescending(GetData<OptionalList<CarDetailReturnData>>(key),
                                 &CarDetailReturnData::last_played_at_time);
    };
    returnsDec = newestFirst("return_dec_data");
    returnsPossible = newestFirst("return_possible_data");
    UpdateView();
}

void ReturnController::UpdateView() {
    // Any index other than 1 falls back to the first list.
    const int tab = tabs.Index() == 1 ? 1 : 0;
    // Stores the new tab and compares the old one in a single step. The initial -1 equals neither
    // 0 nor 1, so the first call always draws.
    if (tab == std::exchange(showTarget, tab)) return;
    const auto& cars = tab == 1 ? returnsPossible : returnsDec;
    itemContainer.Clear();
    itemContainer.ScrollToTop();
    for (const auto& car : cars) {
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
