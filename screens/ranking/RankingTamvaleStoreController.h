#pragma once

#include "screens/ranking/RankingTamvaleBaseController.h"
#include "server/commands/GetTamvaleStoreRankListApi.h"

namespace velmor {

/// The cars of one store in a round of the store tournament.
class RankingTamvaleStoreController : public RankingTamvaleBaseController<RankingTamvaleStoreController> {
    void Start() override;
    void LoadFilteringData() override;
    Routine GetTamvaleRanking() override;
    void UpdateView() override;
    void SelectedFilterCallback(bool isChanged) override;
    /// Leaves the event, the round and the switches as they are, for the ranking of the stores.
    void FooterBackButtonHandler() override;

    void OnMVPToggleValuseChanged(bool isOn);
    void SelectedStoreRankingView(const TTamvaleStoreRank& car);

    Toggle mvpToggle{this, "mvpToggle", &RankingTamvaleStoreController::OnMVPToggleValuseChanged};

    GetTamvaleStoreRankListData rankData;
    QString selectedStoreId;
    QString selectedStoreName;
    int selectedStoreRegistedArea = 0;
    bool isMVPCar = false;
    /// Whether the event or the round was changed here, so that the stored ranking of the stores is another's.
    bool isChangeEventFilter = false;
};

}  // namespace velmor
