#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TTimeline.h"
#include "platform/engine/Child.h"
#include "platform/engine/widgets/Button.h"
#include "screens/garage/CarRankView.h"

namespace velmor {

/// One entry of the timeline. On a bare `TimelineEntry` layout it has no category, badge, album picture or button.
class TimelineItemView : public Component {
public:
    /// No entry resets the row.
    void Initialize(const std::optional<TTimeline>& entry);
    /// Says that there is nothing to show.
    void ResetView();

    Callback<const TTimeline&> onSelected;

private:
    void OnSelect() { onSelected(timeline); }
    void ShowUserIcon();
    void ShowCar();
    void ShowLevel();

    Text userName{this, "userName"};
    Text carName{this, "carName"};
    Image userIconImage{this, "userIconImage"};
    RemoteImage carImage{this, "carImage"};
    RemoteImage logoImage{this, "logoImage"};
    Text time{this, "timeText"};
    Text content{this, "contentText"};
    RemoteImage albumImage{this, "albumImage", Presence::Optional};
    Text categoryName{this, "categoryName", Presence::Optional};
    Child<CarRankView> rankView{this, "rankView", Presence::Optional};
    Button rowButton{this, "rowButton", &TimelineItemView::OnSelect, Presence::Optional};
    TTimeline timeline;
};

}  // namespace velmor
