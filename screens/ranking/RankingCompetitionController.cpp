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
    filterView->InitializeForCompetition(RankingKeys::eventId.Get(), RankingKeys::Zone(type),
                                         GhostCompetitionProgressStatus::Announcement);
    Run(GetCompetitionSchedule());
}

Routine RankingCompetitionController::GetCompetitionSchedule() {
    schedule = co_await RankingEvents::SelectedOrNewest<TGhostCompetitionSchedule, GetGhostCompetitionScheduleApi>();
    co_await GetRanking();
}

Routine RankingCompetitionController::GetRanking() {
    if (!schedule) co_return listView->ShowNoRows();

    const ApiId eventId = schedule->id;
    const int zone = RankingKeys::Zone(type);
    filterView->InitializeForCompetition(eventId, zone, schedule->status);

    const auto [startRank, endRank] = VelmorUtil::RankingScope(type, zone);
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
