#pragma once

#include "platform/engine/widgets/List.h"
#include "platform/engine/widgets/Toggle.h"
#include "platform/engine/widgets/ToggleGroup.h"
#include "screens/home/TimelineItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// What the player and their friends did at the arcade, newest first. Pages accumulate until a reload, and the tabs
/// and the stamp switch filter what has been received without asking the server.
class TimelineController : public VelmorSceneController<TimelineController> {
    /// The index of the last page that can be loaded.
    static constexpr int ShowMoreViewMax = 9;

    void Start() override;

    void Initialize();
    /// Appends that page. A failure changes nothing, so the same page can be asked for again.
    Routine UpdateView(int page);
    Routine CheckNewTimeline();
    void CommonDisplayTimeline(const std::vector<TTimeline>& entries);
    void Redraw();
    TimelineTarget GetDisplayType() const;
    void SelectedTimelineView(const TTimeline& entry);

    void SegmentedControlOnValueChanged();
    void ShowMoreButtonHandler();

    ScrollView list{this, "list"};
    List<TimelineItemView> itemContainer{this, "entries"};
    ToggleGroup targetToggles{this, "tabs", &TimelineController::SegmentedControlOnValueChanged};
    Toggle stampToggle{this, "stampToggle", &TimelineController::Redraw};
    Button showMore{this, "showMore", &TimelineController::ShowMoreButtonHandler};
    Button reloadButton{this, "reloadButton", &TimelineController::Initialize};
    Button newMessage{this, "newMessage", &TimelineController::Initialize};
    Widget noDataText{this, "noDataText"};

    /// In the order of their arrival.
    std::vector<TTimeline> allTimelines;
    /// The last page received, and where the next one begins.
    int pageIndex = 0;
    std::optional<TTimeline> oldestTimeline;
};

}  // namespace velmor
