/*
 * Loads a friend's cars and pages through the copy kept in memory. The derived screen calls
 * LoadCars and finishes the rows through InitializeRow.
 */
#include "screens/friends/FriendCarList.h"

#include "platform/engine/Screen.h"
#include "server/Api.h"
#include "server/commands/GetCarListApi.h"

namespace velmor {

void FriendCarList::Start() {
    Paged::Start();
    partsNumOfPage = 10;
}

Routine FriendCarList::LoadCars(int friendId) {
    const auto response = co_await Api::CallWithLoading(GetCarListApi{friendId});
    if (ValidateApiResponse(response)) cars = response.data.cars;
    // Runs after a failure too, so an empty list still gets its pager and the no-data text.
    SetupPager(cars.size());
    UpdateView();
}

void FriendCarList::UpdateView() {
    Paged::UpdateView();
    for (const TCar& car : CurrentPage(cars)) {
        auto& row = itemContainer.Add<ListCarItemView>();
        row.OnCarImageSelectedWithCar = {this, &FriendCarList::ShowFullScreenImage};
        InitializeRow(row, car);
    }
    // Tests the whole list, not the current page.
    noDataText.SetActive(cars.empty());
}

void FriendCarList::ShowFullScreenImage(const TCar& car) {
    fullScreenImage->ShowFullScreenImage(car.GetImageUrl(Screen::Instance().Height()));
}

}  // namespace velmor
