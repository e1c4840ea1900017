/*
 * Shows the battle chosen by the tab: its summary above, and below it the finishing order with the
 * player's car put in among the opponents. The car is read once at the start, and `UpdateView`
 * redraws from it whenever the tab changes.
 */
#include "screens/garage/BattleRecordController.h"

namespace velmor {

void BattleRecordController::Start() {
    VelmorSceneControllerBase::Start();
    car = GetData<TCarDetail>("BattleRecordData");
    UpdateView();
}

void BattleRecordController::UpdateView() {
    const int tab = tabs.Index();
    // An index outside 0 to 2 falls back to the latest battle.
    battleRecordType = tab >= 0 && tab <= 2 ? static_cast<BattleRecordType>(tab) : BattleRecordType::LastTime;
    const int index = static_cast<int>(battleRecordType);
    // A car with two battles has nothing for the third tab, as 2 is not less than 2.
    const bool hasBattle = index < car.avatar_most_recent.Count();
    upperView->SetActive(hasBattle);
    contentViews.Clear();
    if (hasBattle) {
        const auto& battle = car.avatar_most_recent[index];
        upperView->Initialize(battle);
        ShowFinishingOrder(battle);
    }
    noDataText.SetActive(contentViews.Empty());
}

void BattleRecordController::ShowFinishingOrder(const CarDetailRecentData& battle) {
    auto cars = battle.GetCarsSortByDifference();
    const bool isPlaced = InsertMyCarData(cars, battle);
    // Without `isPlaced`, an opponent standing at the battle's rank would be marked as the
    // player's car.
    for (int place = 1; place <= cars.Count(); ++place)
        contentViews.Add().Initialize(cars[place - 1], place, isPlaced && place == battle.rank);
}

bool BattleRecordController::InsertMyCarData(OptionalList<CarDetailRecentCarData>& cars,
                                             const CarDetailRecentData& battle) const {
    // With three opponents, ranks 1 to 4 are accepted: 2 goes in before the second opponent, 4
    // goes at the end.
    if (GetData("carDetail_car_id", -1) == -1 || battle.rank < 1 || battle.rank > cars.Count() + 1) return false;
    cars.insert(cars.begin() + (battle.rank - 1), {.name = car.basic_name,
                                                   .region_id = car.basic_region_id,
                                                   .visual_model_id = car.basic_visual_model_id,
                                                   .default_color = car.basic_default_color,
                                                   .tune_power = car.basic_tune_power,
                                                   .tune_handling = car.basic_tune_handling});
    return true;
}

}  // namespace velmor
