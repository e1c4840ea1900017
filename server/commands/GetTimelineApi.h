#pragma once

#include "model/records/TTimeline.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetTimelineData {
    OptionalList<TTimeline> timelines;
    bool have_older_timeline = false;
    VELMOR_FIELDS(timelines, have_older_timeline)

    /// Where the next page begins.
    std::optional<TTimeline> OldestTimeline() const;
};

/// Merges a page of the timeline into the stored one, with the kinds of entry that the player has switched on.
class GetTimelineApi : public AuthenticateApiBase<GetTimelineData> {
public:
    /// The entries older than `oldestTimeline`, or else the newest.
    explicit GetTimelineApi(const std::optional<TTimeline>& oldestTimeline = std::nullopt);
};

}  // namespace velmor
