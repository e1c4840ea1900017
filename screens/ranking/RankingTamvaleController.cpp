/*
 * Lists the stores of a tournament round, from the rows already stored or from a new request.
 * `Start` decides which, and the base then calls `GetTamvaleRanking` to fill `tamvaleRanks` and
 * `UpdateView` to draw them through the self filter. Picking a store passes its name, id and area
 * on through `RankingKeys`; a changed filter or debug car reloads the scene.
 */
#include "screens/ranking/RankingTamvaleController.h"

#include "framework/location/GetUserLocation.h"
#include "screens/ranking/RankingKeys.h"
#include "server/Api.h"
#include "server/commands/GetTamvaleRankListApi.h"

namespace velmor {

void RankingTamvaleController::Start() {
    // Must be read before the base `Start`, which begins the loading that depends on it. Without a
    // value set for this scene it is true, so a first visit asks the server.
    isUpdateRanking = GetTargetedData(RankingKeys::updateRank, true);
    // It would outlast a reload, which must ask afresh.
    ClearTargetedData();
    debugButton.SetActive(!BaseConfig::IsProduction());
    RankingTamvaleControllerBase::Start();
}

Routine RankingTamvaleController::GetTamvaleRanking() {
    if (!isUpdateRanking) {
        tamvaleRanks = OrderBy(TTamvaleRank::GetAll(), &TTamvaleRank::rank);
        co_return;
    }

    // A player who is not in a region final is shown the one where they are.
    Location location;
    // These cleared coordinates are what the request carries in other rounds, for a player who has
    // joined, and when no position is returned.
    location.ClearLocation();
    if (round == TamvaleRound::RegionFinal && !userInfo.IsJoined(round))
        location = (co_await VelmorUtil::GetUserLocation()).value_or(location);

    const auto response = co_await Api::CallWithLoading(
        GetTamvaleRankListApi(TamvaleApiType::Store, schedule->id, round, userInfo.store_id, userInfo.region_id,
                              location.latitude, location.longitude, DebugCarId()));
    if (ValidateApiResponse(response)) tamvaleRanks = response.data.Ranks();
}

void RankingTamvaleController::UpdateView() {
    const auto stores = Where(
        tamvaleRanks, [this](const TTamvaleRank& store) { return !isMyCar || store.store_id == userInfo.store_id; });
    listView->Show<RankingView>(
        stores, "TamvaleRow",
        [](RankingView& row, const TTamvaleRank& store) { row.InitializeForTamvale(RankingType::Tamvale, store); },
        {this, &RankingTamvaleController::SelectedRankingView});
}

void RankingTamvaleController::SelectedRankingView(const TTamvaleRank& store) {
    if (store.IsDefaultStore() || store.IsDefaultCar()) return;

    RankingKeys::storeName.Set(store.store_name);
    RankingKeys::storeId.Set(store.store_id);
    RankingKeys::storeArea.Set(store.registered_area);
    VelmorSceneLoader::LoadRankingTamvaleStoreScene();
}

void RankingTamvaleController::SelectedFilterCallback(bool isChanged) {
    if (isChanged) ReloadScene();
}

void RankingTamvaleController::DebugButtonHandler() {
    // The id is stored before the reload, because the reloaded scene reads it back from the key
    // for its request.
    debugPopup->Initialize(DebugCarId(), {this, [this](int carId) {
                                              DebugCarId(carId);
                                              ReloadScene();
                                          }});
    debugPopup->Show();
}

}  // namespace velmor
