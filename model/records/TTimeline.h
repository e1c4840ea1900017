#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"

namespace velmor {

/// Whose entry it is; `All` is only ever asked for.
enum class TimelineTarget { Me, Friend, All };
enum class TimelineItemType { Story, InsideStore, BattleFieldMatch, TimeAttack, LevelUp, Operation };

/// Something that the player or a friend did at the arcade.
struct TTimeline : DatabaseModel<TTimeline> {
    TimelineTarget target = TimelineTarget::Me;
    int friend_id = 0;
    TimelineItemType type = TimelineItemType::Story;
    QString result_type;
    qint64 date = 0;
    int car_id = 0;
    QString img_url;
    QString user_name;
    QString car_name;
    QString content;
    int visual_model_id = 0;
    int user_icon_id = 0;
    int default_color = 0;
    QString album_url;
    int level = 0;
    /// What the entries are ordered by.
    qint64 timestamp = 0;

    VELMOR_FIELDS(id, target, friend_id, type, result_type, date, car_id, img_url, user_name, car_name, content,
                  visual_model_id, user_icon_id, default_color, album_url, level, timestamp)

    QString ImageUrl() const { return RecordFormat::ImageUrl(img_url, 138); }
    bool HasRecivedStamp() const { return result_type == "STAMP"; }
    /// Empty when there is no picture.
    QString AlbumUrl() const;
    QString ItemTypeName() const;
    /// How long ago it was on the phone's clock, or its date when that was in another year.
    QString TimelineDate() const;

    /// The types that the player has switched on, in their order. `Operation` has no switch and is not among them.
    static std::vector<TimelineItemType> DisplayedTypes();

    // Given no `timelines`, these two read the table.
    static OptionalList<TTimeline> FindAllByItemType(const std::vector<TimelineItemType>& types,
                                                     const OptionalList<TTimeline>& timelines = {});
    /// The entries of the displayed types, newest first.
    static OptionalList<TTimeline> FindAllByTarget(TimelineTarget target, bool recivedStampOnly,
                                                   const OptionalList<TTimeline>& timelines = {});
    static OptionalList<TTimeline> FilterRecivedStampOnly(const OptionalList<TTimeline>& timelines);

    /// One page of ten of `FindAllByTarget`; absent beyond the last.
    static OptionalList<TTimeline> GetTimelines(TimelineTarget target, int pageIndex);
    /// Whether the unfiltered table reaches that page.
    static bool HaveTimeline(int pageIndex);
};

}  // namespace velmor
