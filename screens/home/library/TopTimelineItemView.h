#pragma once

#include "model/records/TTimeline.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// A timeline entry without its pictures, for where there is no room for a `TimelineItemView`.
class TopTimelineItemView : public Component {
public:
    /// Blank without an entry.
    void Initialize(const std::optional<TTimeline>& timeline) {
        Root().Set("own", timeline && timeline->target == TimelineTarget::Me);
        userName.SetText(timeline ? timeline->user_name : QString());
        content.SetText(timeline ? timeline->content : QString());
        time.SetText(timeline ? timeline->TimelineDate() : QString());
    }

private:
    Text userName{this, "userName"};
    Text time{this, "timeText"};
    Text content{this, "contentText"};
};

}  // namespace velmor
