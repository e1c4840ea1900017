/*
 * Lists the cars of the store picked in the ranking of the stores. `Start` takes that store from
 * `RankingKeys` before the base begins loading, and both switches only redraw from `rankData`.
 * Going back removes the store's keys and tells the `RankingTamvale` scene whether to ask for its
 * rows again.
 */
#include "screens/ranking/RankingTamvaleStoreController.h"

#include "screens/ranking/RankingKeys.h"
#include "server/Api.h"

namespace velmor {

void RankingTamvaleStoreController::Start() {
    selectedStoreId = RankingKeys::storeId.Get();
    selectedStoreName = RankingKeys::storeName.Get();
    selectedStoreRegistedArea = RankingKeys::storeArea.Get();
    // `SelectedFilterCallback` sets this for the scene before a reload, so a change made here is
    // still known afterwards.
    isChangeEventFilter = GetTargetedData(RankingKeys::updateRank, false);
    RankingTamvaleControllerBase::Start();
}

void RankingTamvaleStoreController::LoadFilteringData() {
    RankingTamvaleControllerBase::LoadFilteringData();
    isMVPCar = RankingKeys::mvpCar.Get();
    mvpToggle.SetIsOn(isMVPCar);
}

Routine RankingTamvaleStoreController::GetTamvaleRanking() {
    const auto response =
        co_await Api::CallWithLoading(GetTamvaleStoreRankListApi(schedule->id, round, selectedStoreId, DebugCarId()));
    if (ValidateApiResponse(response)) rankData = response.data;
}

void RankingTamvaleStoreController::UpdateView() {
    // The rows are also empty when the request failed or was not made, since `rankData` then keeps
    // its default value.
    if (rankData.ranks.empty()) return listView->ShowNoRows();

    listView->Show<RankingView>(rankData.GetTamvaleInStoreRanks(isMyCar, isMVPCar), "TamvaleStoreRow",
                                [this](RankingView& row, const TTamvaleStoreRank& car) {
                                    row.InitializeForTamvaleStore(RankingType::TamvaleInStore, car, selectedStoreName,
                                                                  selectedStoreRegistedArea);
                                },
                                {this, &RankingTamvaleStoreController::SelectedStoreRankingView});
}

void RankingTamvaleStoreController::OnMVPToggleValuseChanged(bool isOn) {
    RankingKeys::mvpCar.Set(isOn);
    isMVPCar = isOn;
    UpdateView();
}

void RankingTamvaleStoreController::SelectedStoreRankingView(const TTamvaleStoreRank& car) {
    pictureView->Show(car, rankData.ranks.Count());
}

void RankingTamvaleStoreController::SelectedFilterCallback(bool isChanged) {
    // Stored under this scene's own name and before the reload, because the member does not
    // outlive it.
    SetTargetedData(SceneName(), RankingKeys::updateRank, isChanged);
    if (isChanged) ReloadScene();
}

void RankingTamvaleStoreController::FooterBackButtonHandler() {
    RankingKeys::storeId.Delete();
    RankingKeys::storeName.Delete();
    RankingKeys::storeArea.Delete();
    // False lets the ranking of the stores reuse its stored rows; true makes it ask the server.
    SetTargetedData("RankingTamvale", RankingKeys::updateRank, isChangeEventFilter);
    BackButtonHandler();
}

}  // namespace velmor
