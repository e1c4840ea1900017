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
    void OnRecivedStampToggleValueChanged(bool isOn);
    void ShowMoreButtonHandler();
    void ReloadButtonHandler() { Initialize(); }
    void NewMessageButtonHandler() { Initialize(); }

    ScrollView list{this, "list"};
    List<TimelineItemView> itemContainer{this, "entries"};
    ToggleGroup targetToggles{this, "tabs", &TimelineController::SegmentedControlOnValueChanged};
    Toggle stampToggle{this, "stampToggle", &TimelineController::OnRecivedStampToggleValueChanged};
    Button showMore{this, "showMore", &TimelineController::ShowMoreButtonHandler};
    Button reloadButton{this, "reloadButton", &TimelineController::ReloadButtonHandler};
    Button newMessage{this, "newMessage", &TimelineController::NewMessageButtonHandler};
    Widget noDataText{this, "noDataText"};

    /// In the order of their arrival.
    std::vector<TTimeline> allTimelines;
    /// Only the entries that received a stamp are listed.
    bool isRecivedStampOnly = false;
    /// The last page received, and where the next one begins.
    int pageIndex = 0;
    std::optional<TTimeline> oldestTimeline;
};

}  // namespace velmor
