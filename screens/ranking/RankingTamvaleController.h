#pragma once

#include "screens/ranking/RankingTamvaleBaseController.h"
#include "screens/ranking/TamvaleDebugPopup.h"

namespace velmor {

/// The stores that meet in one round of the store tournament.
class RankingTamvaleController : public RankingTamvaleBaseController<RankingTamvaleController> {
    void Start() override;
    Routine GetTamvaleRanking() override;
    void UpdateView() override;
    void SelectedFilterCallback(bool isChanged) override;

    void SelectedRankingView(const TTamvaleRank& store);
    void DebugButtonHandler();

    Button debugButton{this, "debugButton", &RankingTamvaleController::DebugButtonHandler};
    Child<TamvaleDebugPopup> debugPopup{this, "debugPopup"};

    OptionalList<TTamvaleRank> tamvaleRanks;
    /// False on the way back from a store, where the stored rows still hold.
    bool isUpdateRanking = true;
};

}  // namespace velmor
