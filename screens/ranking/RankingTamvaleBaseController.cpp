#include "screens/ranking/RankingTamvaleBaseController.h"

#include "model/UserBasic.h"
#include "screens/ranking/RankingEvents.h"
#include "screens/ranking/filters/RankingFilterTamvaleController.h"
#include "server/commands/GetTamvaleScheduleApi.h"

namespace velmor {

namespace {

/// Asks at most every few minutes, unless there is no schedule to go on with.
Task<bool> RefreshSchedules() {
    if (!UserBasic::CheckGetTamvaleScheduleApi() && TTamvaleSchedule::Count() > 0) co_return true;

    const auto response = co_await Api::CallWithLoading(GetTamvaleScheduleApi{});
    UserBasic::SetLastCheckGetTamvaleScheduleApiDate();
    co_return ValidateApiResponse(response);
}

}  // namespace

void RankingTamvaleControllerBase::Start() {
    RankingControllerBase::Start();
    RankingFilterTamvaleController::SelectedFilterCallback().Subscribe(
        {this, &RankingTamvaleControllerBase::SelectedFilterCallback});
    Run(InitialView());
}

Routine RankingTamvaleControllerBase::InitialView() {
    if (co_await GetAllRankingInfo()) {
        filterView->InitializeForTamvale(ApiId(schedule->id), round, schedule->status);
        listView->SetNoDataText(userInfo.NodataText(round, *schedule));
        if (userInfo.IsRankingShowTarget(round)) co_await GetTamvaleRanking();
    }
    UpdateView();
}

Task<bool> RankingTamvaleControllerBase::GetAllRankingInfo() {
    if (!co_await RefreshSchedules()) co_return false;

    auto event = TTamvaleSchedule::FindByScheduleId(RankingKeys::eventId.Get());
    if (!event) event = TTamvaleSchedule::GetNewestValidShedule();
    if (!event) co_return false;
    RankingKeys::SelectEvent(ApiId(event->id));

    if (!RankingKeys::userInfo.Get()) {
        const auto response = co_await Api::CallWithLoading(GetTamvaleUserInfoApi(event->id));
        if (!ValidateApiResponse(response)) co_return false;
        RankingKeys::userInfo.Set(response.data);
    }

    schedule = event;
    userInfo = *RankingKeys::userInfo.Get();
    round = RankingKeys::round.Get().value_or(event->LatestRound());
    RankingKeys::round.Set(round);
    co_return true;
}

void RankingTamvaleControllerBase::OnSelfToggleValuseChanged() {
    RankingKeys::selfCar.Set(selfToggle.IsOn());
    UpdateView();
}

void RankingTamvaleControllerBase::ClearFilteringData() {
    RankingControllerBase::ClearFilteringData();
    RankingKeys::round.Delete();
    RankingKeys::userInfo.Delete();
    Log::Info("<color=red>clear data.</color>");
}

void RankingTamvaleControllerBase::ShowInformation() {
    if (!schedule) return;
    RankingEvents::ShowDetail(
        LocalizeFormat("date_and_time_short", schedule->StartTimeString(round), schedule->EndTimeString(round)));
}

}  // namespace velmor
