/*
 * Handles the own-car switch and the filters for the car rankings. Choices go into RankingKeys,
 * where they outlast the screen, and derived rankings supply the loading through GetRanking.
 */
#include "screens/ranking/RankingBaseController.h"

#include "model/UserBasic.h"

namespace velmor {

void RankingControllerBase::Start() {
    VelmorSceneControllerBase::Start();
    selfToggle.SetInteractable(UserBasic::IsZeltagRegistered());
}

void RankingControllerBase::FooterBackButtonHandler() {
    ClearFilteringData();
    VelmorSceneControllerBase::FooterBackButtonHandler();
}

void RankingControllerBase::FilterEventButtonHandler() {
    RankingKeys::eventType.Set(RankingEventType::GhostCompetition);
    VelmorSceneLoader::LoadRankingFilterEventScene();
}

void RankingControllerBase::OnSelfToggleValuseChanged() {
    // Stored as well as applied, so the switch keeps its position when a filter's picker replaces
    // this screen.
    RankingKeys::selfCar.Set(selfToggle.IsOn());
    Run(GetRanking());
}

// The tournament's round and entry are not among these keys and survive.
void RankingControllerBase::ClearFilteringData() {
    RankingKeys::courseId.Delete();
    RankingKeys::registeredArea.Delete();
    RankingKeys::makerId.Delete();
    RankingKeys::model.Delete();
    RankingKeys::category.Delete();
    RankingKeys::selfCar.Delete();
    RankingKeys::eventId.Delete();
}

}  // namespace velmor
