#include "server/commands/GetTimelineApi.h"

#include "model/UserBasic.h"

namespace velmor {
namespace {

std::vector<TimelineItemType> WantedTypes() {
    std::vector<TimelineItemType> types;
    if (UserBasic::IsTimelineDisplayStory()) types.push_back(TimelineItemType::Story);
    if (UserBasic::IsTimelineDisplayInsideStore()) types.push_back(TimelineItemType::InsideStore);
    if (UserBasic::IsTimelineDisplayBattleFieldMatch()) types.push_back(TimelineItemType::BattleFieldMatch);
    if (UserBasic::IsTimelineDisplayTimeAttack()) types.push_back(TimelineItemType::TimeAttack);
    if (UserBasic::IsTimelineDisplayLevelUp()) types.push_back(TimelineItemType::LevelUp);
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
