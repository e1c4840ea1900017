/*
 * Resolves which competition to show, then loads its cars for the selected zone. Start reads the
 * filters and draws the header before any request is sent; the schedule comes next, and the
 * ranking last, as it needs the event id. Flipping the own-car switch repeats only the ranking
 * request.
 */
#include "screens/ranking/RankingCompetitionController.h"

#include "model/VelmorUtil.h"
#include "screens/ranking/RankingEvents.h"
#include "server/commands/GetGhostCompetitionScheduleApi.h"
#include "server/commands/GetRankListApi.h"

namespace velmor {

namespace {

constexpr RankingType type = RankingType::GhostCompetition;

}

void RankingCompetitionController::Start() {
    RankingControllerBase::Start();
    RankingKeys::rankType.Set(type);
    LoadFilteringData();
    // Announcement fills in until the schedule is known; GetRanking then draws the header again
    // with the real status.
    filterView->InitializeForCompetition(eventId, rankCatogoryIndex, GhostCompetitionProgressStatus::Announcement);
    Run(GetCompetitionSchedule());
}

void RankingCompetitionController::LoadFilteringData() {
    eventId = RankingKeys::eventId.Get();
    rankCatogoryIndex = RankingKeys::Zone(type);
    isMyCar = RankingKeys::selfCar.Get();
    selfToggle.SetIsOn(isMyCar);
}

Routine RankingCompetitionController::GetCompetitionSchedule() {
    schedule =
        co_await RankingEvents::SelectedOrNewest<TGhostCompetitionSchedule, GetGhostCompetitionScheduleApi>(eventId);
    // The id read from the keys may be none or belong to another kind of event, so the one
    // actually found replaces it.
    if (schedule) eventId = ApiId(schedule->id);
    co_await GetRanking();
}

Routine RankingCompetitionController::GetRanking() {
    // Also covers a switch flipped before the schedule has arrived.
    if (!schedule) co_return listView->ShowNoRows();

    filterView->InitializeForCompetition(eventId, rankCatogoryIndex, schedule->status);

    const auto [startRank, endRank] = VelmorUtil::RankingScope(type, rankCatogoryIndex);
    // Reads the switch itself, because isMyCar holds only its position when the screen opened.
    const auto response =
        co_await RankingEvents::CallBeneathPopups(GetRankListApi(eventId, selfToggle.IsOn(), startRank, endRank));
    ValidateApiResponse(response);
    listView->ShowCars(type, response.data.Ranks(), *pictureView);
}

void RankingCompetitionController::ShowInformation() {
    if (!schedule) return;
    RankingEvents::ShowDetail(LocalizeFormat("date_and_time", schedule->PrimaryStartTime(), schedule->PrimaryEndTime(),
                                             schedule->MainStartTime(), schedule->MainEndTime()));
}

}  // namespace velmor
