/*
 * Takes a tournament screen from its stored keys to its first rows. `Start` runs `InitialView`,
 * which reads the keys, has `GetAllRankingInfo` settle the schedule, the player's entry and the
 * round, fills the header, asks the derived screen for its ranking if there is one to see, and
 * ends in `UpdateView`. A change of the self switch goes straight to `UpdateView`.
 */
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
    // Set before the check, so a rejected response also counts as asked; with no schedule stored,
    // the next call still asks again.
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
    filterView->InitializeText();
    LoadFilteringData();
    // `UpdateView` runs even when this fails, so a derived view must cope with an empty `schedule`
    // and with rows that were not loaded.
    if (co_await GetAllRankingInfo()) {
        // Written back because the event and the round may come from the fallbacks rather than
        // from the keys.
        RankingKeys::eventId.Set(eventId);
        RankingKeys::round.Set(round);
        filterView->InitializeForTamvale(eventId, round, schedule->status);
        ShowNodataText();
        if (userInfo.IsRankingShowTarget(round)) co_await GetTamvaleRanking();
    }
    UpdateView();
}

void RankingTamvaleControllerBase::LoadFilteringData() {
    initialEvent = RankingKeys::eventId.Get();
    initialRound = RankingKeys::round.Get();
    initialUserInfo = RankingKeys::userInfo.Get();
    isMyCar = RankingKeys::selfCar.Get();
    selfToggle.SetIsOn(isMyCar);
}

Task<bool> RankingTamvaleControllerBase::GetAllRankingInfo() {
    if (!co_await RefreshSchedules()) co_return false;

    // An id that another kind of ranking left reads as none.
    auto event = TTamvaleSchedule::FindByScheduleId(initialEvent);
    if (!event) event = TTamvaleSchedule::GetNewestValidShedule();
    if (!event) co_return false;
    // On false, the stored round and entry are dropped: the entry is then asked for below, and the
    // round becomes the event's latest.
    if (!RankingKeys::SettleTamvaleEvent(ApiId(event->id))) {
        initialRound.reset();
        initialUserInfo.reset();
    }

    if (!initialUserInfo) {
        const auto response = co_await Api::CallWithLoading(GetTamvaleUserInfoApi(event->id));
        if (!ValidateApiResponse(response)) co_return false;
        initialUserInfo = response.data;
        RankingKeys::userInfo.Set(response.data);
    }

    // The members are set only after the last step that can fail, so an early return leaves them
    // untouched.
    schedule = event;
    userInfo = *initialUserInfo;
    eventId = ApiId(event->id);
    round = initialRound.value_or(event->LatestRound());
    co_return true;
}

void RankingTamvaleControllerBase::ShowNodataText() {
    listView->SetNoDataText(schedule ? userInfo.NodataText(round, *schedule) : Localize("no_info_to_display"));
}

// Reads the key on the first call and keeps the value. Since 0 marks it as unread, the setter
// turns 0 and below into `RankingKeys::none`, while 123 stays 123.
int RankingTamvaleControllerBase::DebugCarId() {
    if (_debugId == 0) _debugId = RankingKeys::debugCarId.Get();
    return _debugId;
}

void RankingTamvaleControllerBase::DebugCarId(int carId) {
    _debugId = carId > 0 ? carId : RankingKeys::none;
    RankingKeys::debugCarId.Set(_debugId);
}

void RankingTamvaleControllerBase::OnSelfToggleValuseChanged() {
    isMyCar = selfToggle.IsOn();
    RankingKeys::selfCar.Set(isMyCar);
    UpdateView();
}

void RankingTamvaleControllerBase::ClearFilteringData() {
    RankingControllerBase::ClearFilteringData();
    RankingKeys::round.Delete();
    RankingKeys::userInfo.Delete();
    RankingKeys::tamvaleEventId.Delete();
    Log::Info("<color=red>clear data.</color>");
}

void RankingTamvaleControllerBase::ShowInformation() {
    if (!schedule) return;
    RankingEvents::ShowDetail(
        LocalizeFormat("date_and_time_short", schedule->StartTimeString(round), schedule->EndTimeString(round)));
}

}  // namespace velmor
