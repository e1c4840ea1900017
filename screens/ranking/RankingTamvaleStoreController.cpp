#include "screens/ranking/RankingTamvaleStoreController.h"

#include "screens/ranking/RankingKeys.h"
#include "server/Api.h"

namespace velmor {

void RankingTamvaleStoreController::Start() {
    isChangeEventFilter = GetTargetedData(RankingKeys::updateRank, false);
    mvpToggle.SetIsOn(RankingKeys::mvpCar.Get());
    RankingTamvaleControllerBase::Start();
}

Routine RankingTamvaleStoreController::GetTamvaleRanking() {
    const auto response = co_await Api::CallWithLoading(
        GetTamvaleStoreRankListApi(schedule->id, round, RankingKeys::storeId.Get(), RankingKeys::debugCarId.Get()));
    if (ValidateApiResponse(response)) rankData = response.data;
}

void RankingTamvaleStoreController::UpdateView() {
    if (rankData.ranks.empty()) return listView->ShowNoRows();

    listView->Show<RankingView>(rankData.GetTamvaleInStoreRanks(selfToggle.IsOn(), mvpToggle.IsOn()), "TamvaleStoreRow",
                                [](RankingView& row, const TTamvaleStoreRank& car) {
                                    row.InitializeForTamvaleStore(RankingType::TamvaleInStore, car,
                                                                  RankingKeys::storeName.Get(),
                                                                  RankingKeys::storeArea.Get());
                                },
                                {this, &RankingTamvaleStoreController::SelectedStoreRankingView});
}

void RankingTamvaleStoreController::OnMVPToggleValuseChanged(bool isOn) {
    RankingKeys::mvpCar.Set(isOn);
    UpdateView();
}

void RankingTamvaleStoreController::SelectedStoreRankingView(const TTamvaleStoreRank& car) {
    pictureView->Show(car, rankData.ranks.Count());
}

void RankingTamvaleStoreController::SelectedFilterCallback(bool isChanged) {
    SetTargetedData(SceneName(), RankingKeys::updateRank, isChanged);
    if (isChanged) ReloadScene();
}

void RankingTamvaleStoreController::FooterBackButtonHandler() {
    RankingKeys::storeId.Delete();
    RankingKeys::storeName.Delete();
    RankingKeys::storeArea.Delete();
    SetTargetedData("RankingTamvale", RankingKeys::updateRank, isChangeEventFilter);
    BackButtonHandler();
}

}  // namespace velmor
