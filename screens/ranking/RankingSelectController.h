#pragma once

#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The menu of the four rankings.
class RankingSelectController : public VelmorSceneController<RankingSelectController> {
    Button taButton{this, "taButton", &VelmorSceneLoader::LoadRankingTAScene};
    Button competitionButton{this, "competitionButton", &VelmorSceneLoader::LoadRankingCompetitionScene};
    Button vsOverseaAvatarButton{this, "vsOverseaAvatarButton", &VelmorSceneLoader::LoadRankingVsOverseaAvatarScene};
    Button tamvaleButton{this, "tamvaleButton", &VelmorSceneLoader::LoadRankingTamvaleScene};
};

}  // namespace velmor
