/*
 * Binds four buttons to four handlers, each of which does nothing but ask `VelmorSceneLoader` for
 * its ranking scene. No ranking key is set or cleared on the way, so a ranking that reads its
 * filters from stored keys finds them as they were left.
 */
#pragma once

#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The menu of the four rankings.
class RankingSelectController : public VelmorSceneController<RankingSelectController> {
    using Self = RankingSelectController;

    void CompetitionButtonHandler() { VelmorSceneLoader::LoadRankingCompetitionScene(); }
    void TAButtonHandler() { VelmorSceneLoader::LoadRankingTAScene(); }
    void VsOverseaAvatarSceneButtonHandler() { VelmorSceneLoader::LoadRankingVsOverseaAvatarScene(); }
    void TamvaleButtonHandler() { VelmorSceneLoader::LoadRankingTamvaleScene(); }

    Button taButton{this, "taButton", &Self::TAButtonHandler};
    Button competitionButton{this, "competitionButton", &Self::CompetitionButtonHandler};
    Button vsOverseaAvatarButton{this, "vsOverseaAvatarButton", &Self::VsOverseaAvatarSceneButtonHandler};
    Button tamvaleButton{this, "tamvaleButton", &Self::TamvaleButtonHandler};
};

}  // namespace velmor
