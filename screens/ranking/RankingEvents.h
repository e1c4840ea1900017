#pragma once

#include "framework/overlay/LoadingView.h"
#include "screens/ranking/RankingKeys.h"
#include "screens/shell/ResponseChecks.h"
#include "server/Api.h"

namespace velmor {

/// What the rankings of events share.
namespace RankingEvents {

/// Sends `command` under an overlay that leaves an open error box in sight.
template <class T>
Task<ApiResponse<T>> CallBeneathPopups(ApiCommand<T> command) {
    const auto loading = LoadingView::Instance().ShowScoped(CanvasManager::Layer::High);
    co_return co_await Api::Call(std::move(command));
}

/// The event `eventId`, if it is one of this kind. Otherwise the schedules are refreshed and the newest is selected,
/// from those stored earlier when that fails.
template <class Schedule, class ScheduleApi>
Task<std::optional<Schedule>> SelectedOrNewest(int eventId) {
    if (auto selected = Schedule::FindById(eventId)) co_return selected;

    ValidateApiResponse(co_await CallBeneathPopups(ScheduleApi{}));
    auto newest = Schedule::GetNewestValidShedule();
    if (newest) RankingKeys::eventId.Set(ApiId(newest->id));
    co_return newest;
}

/// The message box with an event's dates.
void ShowDetail(const QString& dates);

}  // namespace RankingEvents

}  // namespace velmor
