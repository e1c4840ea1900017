/*
 * Lists tournaments, newest first, with a row for each round on offer, and reports the choice to
 * the ranking beneath. `Start` copies the shown event and round, which `IsSelected` uses both to
 * mark a row and to tell whether a choice changes anything. `Choose` writes the keys, unloads the
 * picker and leaves the report to a routine that outlasts it.
 */
#include "screens/ranking/filters/RankingFilterTamvaleController.h"

#include "screens/ranking/RankingKeys.h"
#include "screens/ranking/filters/RankingPrefectureHeaderView.h"
#include "screens/ranking/filters/TamvaleRankingFilterView.h"

namespace velmor {

namespace {

struct Listeners {
    Event<bool> selected;
};

/// A listener reloads the active scene, which must no longer be the picker.
Routine ReportOnceUnloaded(bool isChanged) {
    co_await While([] { return Engine::Instance().IsSceneChangePending(); });
    RankingFilterTamvaleController::SelectedFilterCallback()(isChanged);
}

}  // namespace

// The event is held for the whole app and not by a picker, so it can still be raised once the
// picker has gone.
Event<bool>& RankingFilterTamvaleController::SelectedFilterCallback() {
    return AppWide<Listeners>().selected;
}

void RankingFilterTamvaleController::Start() {
    VelmorSceneControllerBase::Start();
    selectedEvent = RankingKeys::eventId.Get();
    selectedRound = RankingKeys::round.Get().value_or(TamvaleRound::FirstRound);
    const auto& schedules = TTamvaleSchedule::GetValidSheduleSortByNewest();
    for (const auto& schedule : schedules) {
        itemContainer.Add<RankingPrefectureHeaderView>().Initialize(schedule.name);
        // The address comparison singles out the newest schedule, so `schedule` must stay a
        // reference. The newest one lists its latest round down to the first; an older one stops
        // at `TamvaleRound::Tamvale`, and gets a bare heading if its latest round lies below that.
        const auto earliest = &schedule == &schedules.front() ? TamvaleRound::FirstRound : TamvaleRound::Tamvale;
        for (int round = static_cast<int>(schedule.LatestRound()); round >= static_cast<int>(earliest); --round)
            SetupFilterView(static_cast<TamvaleRound>(round), schedule);
    }
    noDataText.SetActive(schedules.empty());
}

void RankingFilterTamvaleController::SetupFilterView(TamvaleRound round, const TTamvaleSchedule& schedule) {
    const int eventId = ApiId(schedule.id);
    auto& row = itemContainer.Add<TamvaleRankingFilterView>();
    row.Initialize(round);
    // The row is marked before its callback is set. The other way round, marking could run
    // `Choose` and close the picker while it is being built.
    row.SetToggleOn(IsSelected(eventId, round));
    row.OnToggleOnOff = {this, [this, eventId, round](bool isOn) {
                             if (isOn) Choose(eventId, round);
                         }};
}

bool RankingFilterTamvaleController::IsSelected(int eventId, TamvaleRound round) const {
    return eventId == selectedEvent && round == selectedRound;
}

void RankingFilterTamvaleController::Choose(int eventId, TamvaleRound round) {
    // The player's entry is kept for a round of the same event.
    RankingKeys::SettleTamvaleEvent(eventId);
    RankingKeys::eventId.Set(eventId);
    RankingKeys::round.Set(round);
    // This compares with the copies made in `Start`, as the keys already hold the new choice. With
    // event 7 and its first round shown, another round of event 7 gives true and the same round
    // gives false.
    const bool isChanged = !IsSelected(eventId, round);
    VelmorSceneLoader::UnloadScene(SceneName());
    // The scene services run the report because this controller's own scene is being unloaded.
    Engine::Instance().SceneServices().Run(ReportOnceUnloaded(isChanged));
}

}  // namespace velmor
