#pragma once

#include "platform/engine/widgets/Toggle.h"
#include "screens/ranking/RankingListView.h"
#include "screens/ranking/rows/VsOverseaAvatarRankingView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The best cars of one store in an overseas avatar battle, opened over the ranking of the stores.
class RankingTop20InTheStoreController : public VelmorSceneController<RankingTop20InTheStoreController> {
    void Start() override;

    Routine GetRanking();

    Toggle selfToggle{this, "selfToggle", &RankingTop20InTheStoreController::GetRanking};
    Child<VsOverseaAvatarRankingView> headerView{this, "headerView"};
    Child<RankingListView> listView{this, "listView"};
    Child<RankingPictureView> pictureView{this, "pictureView"};
};

}  // namespace velmor
