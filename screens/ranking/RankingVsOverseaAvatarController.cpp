/*
 * Shows the stores of one battle. `Start` reads the keys, `GetSchedule` settles the schedule and
 * the event id, and `GetRanking` then fills the header and the list; a change of the self switch
 * runs `GetRanking` alone. Picking a store leaves the event and the store in `RankingKeys`, hides
 * this scene and opens the store's top 20.
 */
#include "screens/ranking/RankingVsOverseaAvatarController.h"

#include "screens/ranking/RankingEvents.h"
#include "screens/ranking/rows/VsOverseaAvatarRankingView.h"
#include "server/commands/GetRankListApi.h"
#include "server/commands/GetVsOverseaAvatarScheduleApi.h"

namespace velmor {

void RankingVsOverseaAvatarController::Start() {
    VelmorSceneControllerBase::Start();
    // Undoes the `SetActive(false)` of `SelectedRankingView` once a scene is unloaded; without it
    // this one would stay hidden.
    Engine::Instance().sceneUnloaded.Subscribe({this, [this] { SetActive(true); }});
    RankingKeys::rankType.Set(RankingType::VsOtherRegionGhost);
    LoadFilteringData();
    Run(GetSchedule());
}

void RankingVsOverseaAvatarController::LoadFilteringData() {
    eventId = RankingKeys::eventId.Get();
    isMyCar = RankingKeys::selfCar.Get();
    selfToggle.SetIsOn(isMyCar);
}

Routine RankingVsOverseaAvatarController::GetSchedule() {
    schedule =
        co_await RankingEvents::SelectedOrNewest<TVsOverseaAvatarSchedule, GetVsOverseaAvatarScheduleApi>(eventId);
    // The schedule found may not be the stored one, so the id is taken from it before the header
    // and the request use it.
    if (schedule) eventId = ApiId(schedule->id);
    co_await GetRanking();
}

Routine RankingVsOverseaAvatarController::GetRanking() {
    if (!schedule) co_return listView->ShowNoRows();

    filterView->InitializeForVsOverseaAvatar(eventId);
    const auto response = co_await RankingEvents::CallBeneathPopups(GetRankListApi(eventId, selfToggle.IsOn()));
    ValidateApiResponse(response);
    listView->Show<VsOverseaAvatarRankingView>(response.data.GetVsOtherRegionGhostRanks(selfToggle.IsOn()),
                                               "VsOverseaAvatarRankingView", &VsOverseaAvatarRankingView::Initialize,
                                               {this, &Self::SelectedRankingView});
}

void RankingVsOverseaAvatarController::FilterEventButtonHandler() {
    RankingKeys::eventType.Set(RankingEventType::VsOverseaAvatar);
    VelmorSceneLoader::LoadRankingFilterEventScene();
}

void RankingVsOverseaAvatarController::OnSelfToggleValuseChanged(bool isOn) {
    // Stored so that `LoadFilteringData` sets the switch the same way when the scene starts again.
    RankingKeys::selfCar.Set(isOn);
    Run(GetRanking());
}

void RankingVsOverseaAvatarController::ShowInformation() {
    if (schedule)
        RankingEvents::ShowDetail(LocalizeFormat("date_and_time_short", schedule->StartTime(), schedule->EndTime()));
}

void RankingVsOverseaAvatarController::SelectedRankingView(const TRank& store) {
    // Both keys must be set before the scene opens, since `RankingTop20InTheStoreController` makes
    // no request without them.
    RankingKeys::overseaEventId.Set(eventId);
    RankingKeys::overseaStore.Set(store);
    SetActive(false);
    VelmorSceneLoader::LoadRankingTop20InTheStoreScene();
}

void RankingVsOverseaAvatarController::FooterBackButtonHandler() {
    // These keys go before the base handler runs, so the next visit does not open with this event
    // or switch.
    RankingKeys::overseaEventId.Delete();
    RankingKeys::overseaStore.Delete();
    RankingKeys::selfCar.Delete();
    RankingKeys::eventId.Delete();
    VelmorSceneControllerBase::FooterBackButtonHandler();
}

}  // namespace velmor
