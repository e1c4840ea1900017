#include "server/commands/GetTimelineApi.h"

namespace velmor {
namespace {

std::vector<TimelineItemType> WantedTypes() {
    auto types = TTimeline::DisplayedTypes();
    types.push_back(TimelineItemType::Operation);
    return types;
}

}  // namespace

std::optional<TTimeline> GetTimelineData::OldestTimeline() const {
    if (timelines.empty()) return std::nullopt;
    return std::ranges::min(timelines, {}, &TTimeline::id);
}

GetTimelineApi::GetTimelineApi(const std::optional<TTimeline>& oldestTimeline) : AuthenticateApiBase("GetTimelineV2") {
    if (oldestTimeline) {
        Parameter("timeline_id", oldestTimeline->id);
        Parameter("timestamp", oldestTimeline->timestamp);
    }
    Parameter("types", WantedTypes());
    OnNewData([](const GetTimelineData& data) { TTimeline::ReplaceAllById(data.timelines); });
}

}  // namespace velmor
