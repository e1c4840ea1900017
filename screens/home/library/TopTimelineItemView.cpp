/*
 * Shows one entry, or empties the texts and hides the player's mark when there is none, so that
 * nothing of a former entry stays.
 */
#include "screens/home/library/TopTimelineItemView.h"

namespace velmor {

void TopTimelineItemView::Initialize(const std::optional<TTimeline>& entry) {
    timeline = entry.value_or(TTimeline());
    // `entry` is tested too, so that the target of the default record does not count.
    const bool isMine = entry && timeline.target == TimelineTarget::Me;
    targetMe.SetActive(isMine);
    userName.SetText(entry ? timeline.user_name : QString());
    userName.SetColor(isMine ? textColorMe : textColorFriend);
    content.SetText(entry ? timeline.content : QString());
    time.SetText(entry ? timeline.TimelineDate() : QString());
}

}  // namespace velmor
