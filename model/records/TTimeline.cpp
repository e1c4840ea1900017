/*
 * Selects, orders and pages timeline entries and words their age for display. A page is built in
 * steps: the player's display settings give the types, the entries of those types are collected,
 * narrowed by target and stamp, sorted newest first, and only then cut. Callers may pass a list of
 * their own; otherwise the stored table is used.
 */
#include "model/records/TTimeline.h"

#include <chrono>

#include "framework/config/VelmorConfig.h"
#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "platform/core/Clock.h"

namespace velmor {
namespace {

// Kept in 64 bits so that a page index multiplied by it cannot overflow an int.
constexpr qint64 PageSize = VelmorConfig::NumberOfTimelineItemsInPage;

}  // namespace

QString TTimeline::AlbumUrl() const {
    // For an entry without a picture the server may send its bare host.
    return album_url.endsWith(".net/") ? QString() : album_url;
}

QString TTimeline::ItemTypeName() const {
    return RecordFormat::LocalizeNth(static_cast<int>(type),
                                     {"timeline_type_story", "timeline_type_burst", "timeline_type_avatar",
                                      "timeline_type_timeattack", "timeline_type_levelup", "timeline_type_management"});
}

QString TTimeline::TimelineDate() const {
    using namespace std::chrono_literals;
    const QDateTime now = Clock::Now();
    const QDateTime then = RecordFormat::LocalTime(date);
    // The phone's clock may be behind the server's.
    const auto age = std::max(std::chrono::seconds(then.secsTo(now)), 0s);

    if (age < 1min) return LocalizeFormat("timeline_seconds_ago", age / 1s);
    if (age < 1h) return LocalizeFormat("timeline_minutes_ago", age / 1min);
    if (age < 24h) return LocalizeFormat("timeline_times_ago", age / 1h);
    // Only entries at least a day old get here. One from 30 December read on 2 January shows its
    // full date rather than a number of days.
    if (then.date().year() != now.date().year()) return then.toString("yyyy/MM/dd");
    // Counts calendar days, not spans of 24 hours: from 20:00 on the 1st to 02:00 on the 3rd is 30
    // hours, yet gives 2.
    return LocalizeFormat("timeline_days_ago", then.date().daysTo(now.date()));
}

// With every setting off the list is empty, and so is the selection made from it.
std::vector<TimelineItemType> TTimeline::DisplayedTypes() {
    std::vector<TimelineItemType> types;
    if (UserBasic::IsTimelineDisplayStory()) types.push_back(TimelineItemType::Story);
    if (UserBasic::IsTimelineDisplayInsideStore()) types.push_back(TimelineItemType::InsideStore);
    if (UserBasic::IsTimelineDisplayBattleFieldMatch()) types.push_back(TimelineItemType::BattleFieldMatch);
    if (UserBasic::IsTimelineDisplayTimeAttack()) types.push_back(TimelineItemType::TimeAttack);
    if (UserBasic::IsTimelineDisplayLevelUp()) types.push_back(TimelineItemType::LevelUp);
    return types;
}

OptionalList<TTimeline> TTimeline::FindAllByItemType(const std::vector<TimelineItemType>& types,
                                                     const OptionalList<TTimeline>& timelines) {
    // Absent and empty differ: an absent list means the stored table, an empty one stays empty.
    const auto& source = timelines.IsAbsent() ? GetAll() : timelines;
    if (source.IsAbsent()) return {};

    std::vector<TTimeline> entries;
    // Entries come out grouped by type, in the order of `types`, so callers that need them by time
    // must sort afterwards. A type listed twice would bring its entries twice.
    for (const TimelineItemType type : types)
        std::ranges::copy_if(source, std::back_inserter(entries),
                             [&](const TTimeline& entry) { return entry.type == type; });
    return entries;
}

OptionalList<TTimeline> TTimeline::FindAllByTarget(TimelineTarget target, bool recivedStampOnly,
                                                   const OptionalList<TTimeline>& timelines) {
    auto entries = Where(FindAllByItemType(DisplayedTypes(), timelines), [&](const TTimeline& entry) {
        return (target == TimelineTarget::All || entry.target == target) &&
               (!recivedStampOnly || entry.HasRecivedStamp());
    });
    // The id settles equal timestamps, so entries keep their places from one page to the next.
    return OrderByDescending(std::move(entries),
                             [](const TTimeline& entry) { return std::pair(entry.timestamp, entry.id); });
}

OptionalList<TTimeline> TTimeline::FilterRecivedStampOnly(const OptionalList<TTimeline>& timelines) {
    return Where(timelines, &TTimeline::HasRecivedStamp);
}

OptionalList<TTimeline> TTimeline::GetTimelines(TimelineTarget target, int pageIndex) {
    auto entries = FindAllByTarget(target, false);
    const qint64 first = pageIndex * PageSize;
    // Also keeps the erase below within the list. With pages of 20 and 45 entries, page 2 starts
    // at 40 and holds 5, while page 3 would start at 60 and is absent.
    if (first < 0 || first >= entries.Count()) return {};
    entries.erase(entries.begin(), entries.begin() + first);
    return Take(std::move(entries), PageSize);
}

bool TTimeline::HaveTimeline(int pageIndex) {
    return Exists() && Count() > pageIndex * PageSize;
}

}  // namespace velmor
