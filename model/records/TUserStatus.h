/*
 * Holds the player's profile, last play, notification switches and balances in a table read
 * through its first row. `Instance` returns a copy of that row, or nothing while the table is
 * empty, so callers have to handle a missing player. A change to the copy lasts only once it is
 * passed to `ReplaceById`. The small queries treat 0 or an empty string as "not there".
 */
#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"
#include "model/types/PlayVisibilityType.h"
#include "model/types/VisitStatusType.h"

namespace velmor {

/// The player as the server knows them; one row.
struct TUserStatus : DatabaseModel<TUserStatus> {
    bool is_hlid_related = false;
    QString related_zeltag_access_code;
    int mile = 0;
    int event_mile = 0;
    QString name;
    int icon_id = 0;
    VisitStatusType play_status = VisitStatusType::Within30Min;
    quint32 last_played_at = 0;
    QString play_store_id;
    QString play_store_name;
    int region_id = 0;
    int car_id = 0;
    int visual_model_id = 0;
    int default_color = 0;
    QString img_url;
    int level = 0;
    QString title;
    // Starts at the most restrictive value, so a row that was never filled in does not pass for
    // public.
    PlayVisibilityType last_played_store_open_range = PlayVisibilityType::Private;
    int car_tickets_num = 0;
    QString birthday;
    bool push_ghost_competition_enabled = false;
    bool push_vs_oversea_avatar_enabled = false;
    bool push_tamvale_enabled = false;
    bool push_campaign_enabled = false;
    bool push_event_enabled = false;
    bool is_questionnaire_visited = false;

    // Names each field above; a new one has to be added here too.
    VELMOR_FIELDS(id, is_hlid_related, related_zeltag_access_code, mile, event_mile, name, icon_id, play_status,
                  last_played_at, play_store_id, play_store_name, region_id, car_id, visual_model_id, default_color,
                  img_url, level, title, last_played_store_open_range, car_tickets_num, birthday,
                  push_ghost_competition_enabled, push_vs_oversea_avatar_enabled, push_tamvale_enabled,
                  push_campaign_enabled, push_event_enabled, is_questionnaire_visited)

    static std::optional<TUserStatus> Instance() { return GetFirst(); }
    /// A fixed Japanese label in every language; empty for an unknown value.
    static QString PlayVisibilityString(PlayVisibilityType type);

    // 0 stands for never played, so check this before showing `LastPlayedAt`.
    bool PlayDataExists() const { return last_played_at != 0; }
    bool LastPlayStoreExists() const { return !play_store_id.isEmpty(); }
    bool IsBirthdayEmpty() const { return birthday.isEmpty(); }
    QString LastPlayedAt() const { return RecordFormat::LastPlayedAt(last_played_at); }
};

}  // namespace velmor
