/*
 * Loads the timeline page by page and lists the entries that pass the chosen tab and the stamp
 * switch. UpdateView appends each page to allTimelines and moves the cursor oldestTimeline, from
 * which the next request continues. A change of filter redraws from allTimelines, while reloading
 * empties everything and starts at page 0. Tapping a row opens the friend or car screen.
 */
#include "screens/home/TimelineController.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "model/records/TCar.h"
#include "server/Api.h"
#include "server/commands/GetCarListApi.h"
#include "server/commands/GetTimelineApi.h"

namespace velmor {
namespace {

// Chooses the tab that suits the entry, so a LevelUp entry opens Basic and an InsideStore entry
// opens Burst. Other types open the car without naming a tab.
void OpenCarDetail(int carId, TimelineItemType type) {
    const auto open = [carId](CarDetailType tab) { VelmorSceneLoader::LoadCarDetailScene(carId, tab); };
    switch (type) {
        case TimelineItemType::Story: return open(CarDetailType::Story);
        case TimelineItemType::InsideStore: return open(CarDetailType::Burst);
        case TimelineItemType::BattleFieldMatch: return open(CarDetailType::Avatar);
        case TimelineItemType::TimeAttack: return open(CarDetailType::TimeAttack);
        case TimelineItemType::LevelUp: return open(CarDetailType::Basic);
        default: return VelmorSceneLoader::LoadCarDetailScene(carId);
    }
}

}  // namespace

void TimelineController::Start() {
    VelmorSceneControllerBase::Start();
    Initialize();
}

void TimelineController::Initialize() {
    allTimelines.clear();
    pageIndex = 0;
    // An empty cursor makes UpdateView ask for the newest entries and for the cars as well.
    oldestTimeline.reset();
    itemContainer.Clear();
    list.ScrollToTop();
    newMessage.SetActive(false);
    showMore.SetActive(false);
    noDataText.SetActive(false);
    Run(UpdateView(0));
}

Routine TimelineController::UpdateView(int page) {
    ApiResponse<GetTimelineData> response;
    // The callback writes to a local by reference, which holds because this routine stays
    // suspended until the batch is done.
    ApiBatch batch(GetTimelineApi{oldestTimeline}.Then(
        {this, [&response](const ApiResponse<GetTimelineData>& answer) { response = answer; }}));
    // The cars only tell which entries can be opened, so the page is shown without them too.
    if (!oldestTimeline) batch.Add(GetCarListApi{});
    const auto outcome = co_await Api::CallWithLoading(std::move(batch));
    // Only the timeline's own answer decides here. The empty call below adds no rows but brings
    // the no-data text up to date, and a visible showMore button stays for another try.
    if (!response.Success()) {
        ShowError(outcome);
        CommonDisplayTimeline({});
        co_return;
    }

    const GetTimelineData& data = response.data;
    pageIndex = page;
    if (!data.timelines.empty()) {
        Log::Info("pageIndex: {0}, showType: {1}, newTimelineCount: {2}, haveOlder: {3}", pageIndex, GetDisplayType(),
                  data.timelines.size(), data.have_older_timeline);
        oldestTimeline = data.OldestTimeline();
        allTimelines.insert(allTimelines.end(), data.timelines.begin(), data.timelines.end());
    }
    // Set before the rows are added, because CommonDisplayTimeline reads the button's state. After
    // page 8 the button can still show, as 8 < 9; after page 9 it is hidden, which makes ten pages
    // at most.
    showMore.SetActive(oldestTimeline && data.have_older_timeline && pageIndex < ShowMoreViewMax);
    CommonDisplayTimeline(data.timelines);
}

Routine TimelineController::CheckNewTimeline() {
    // Asked without a cursor, so the answer starts at the newest entry, whose id is compared with
    // the first one held.
    const auto response = co_await Api::Call(GetTimelineApi{});
    if (response.Success() && !response.data.timelines.empty() && !allTimelines.empty())
        newMessage.SetActive(response.data.timelines.front().id != allTimelines.front().id);
}

// Adds rows below those already there. UpdateView passes just the new page, whereas Redraw clears
// the list first and passes everything.
void TimelineController::CommonDisplayTimeline(const std::vector<TTimeline>& entries) {
    for (const TTimeline& entry : TTimeline::FindAllByTarget(GetDisplayType(), isRecivedStampOnly, entries)) {
        auto& row = itemContainer.Add();
        row.onSelected = {this, &TimelineController::SelectedTimelineView};
        row.Initialize(entry);
    }
    // While older pages can still be loaded, an empty list does not prove that nothing matches the
    // filter, so the text stays hidden.
    noDataText.SetActive(itemContainer.Empty() && !showMore.IsActive());
}

void TimelineController::Redraw() {
    itemContainer.Clear();
    CommonDisplayTimeline(allTimelines);
    list.ScrollToTop();
}

TimelineTarget TimelineController::GetDisplayType() const {
    switch (targetToggles.Index()) {
        case 1: return TimelineTarget::Me;
        case 2: return TimelineTarget::Friend;
        default: return TimelineTarget::All;
    }
}

void TimelineController::SelectedTimelineView(const TTimeline& entry) {
    if (entry.target == TimelineTarget::Friend) return VelmorSceneLoader::LoadFriendScene();
    // Entries that belong to neither a friend nor the player do nothing when tapped.
    if (entry.target != TimelineTarget::Me) return;

    // The entry may name a car that is not among the stored ones, and then there is no detail to
    // open.
    if (TCar::FindById(entry.car_id))
        OpenCarDetail(entry.car_id, entry.type);
    else
        TextPopup::Alert(Localize("no_target_data"));
}

void TimelineController::SegmentedControlOnValueChanged() {
    // Only the player's own tab needs a registration; without one the list is emptied and the
    // player is asked to register.
    if (GetDisplayType() != TimelineTarget::Me || UserBasic::IsZeltagRegistered()) return Redraw();

    itemContainer.Clear();
    list.ScrollToTop();
    TextPopup::Ask(Localize("timeline_warning"), Localize("use_timeline"), Localize("register"),
                   Localize("to_leave_behind"))
        .YES(&VelmorSceneLoader::LoadRegisterIdScene)
        .NO({this, [this] { noDataText.SetActive(true); }});
}

void TimelineController::OnRecivedStampToggleValueChanged(bool isOn) {
    isRecivedStampOnly = isOn;
    Redraw();
}

void TimelineController::ShowMoreButtonHandler() {
    // The page index moves on only when the page arrives, so pressing again after a failure asks
    // for the same page. The check for newer entries runs alongside and does not wait for it.
    Run(UpdateView(pageIndex + 1));
    Run(CheckNewTimeline());
}

}  // namespace velmor
