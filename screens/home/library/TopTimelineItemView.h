#pragma once

#include "model/records/TTimeline.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// A timeline entry in two lines, for where there is no room for a `TimelineItemView`: whose it is, by a mark and by
/// the colour of the name, when, and what happened.
class TopTimelineItemView : public Component {
public:
    /// Blank, and marked as a friend's, without an entry.
    void Initialize(const std::optional<TTimeline>& entry);

private:
    Image image{this, "image"};
    /// The mark of a friend's entry, which that of the player's own covers.
    Widget targetFriend{this, "targetFriend"};
    Widget targetMe{this, "targetMe"};
    Text userName{this, "userName"};
    Text time{this, "timeText"};
    Text content{this, "contentText"};
    TTimeline timeline;
    Color textColorMe = Color::Rgb(255, 181, 17);
    Color textColorFriend = Color::Rgb(255, 17, 47);
};

}  // namespace velmor
