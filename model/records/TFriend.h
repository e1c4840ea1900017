#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"
#include "model/types/VisitStatusType.h"

namespace velmor {

/// A friend of the player, with the car that they drove last.
struct TFriend : DatabaseModel<TFriend> {
    VisitStatusType status = VisitStatusType::Within30Min;
    quint32 last_played_at = 0;
    QString store_id;
    QString store_name;
    QString name;
    int icon_id = 0;
    int region_id = 0;
    int car_id = 0;
    int visual_model_id = 0;
    int default_color = 0;
    QString img_url;
    int level = 0;
    QString title;

    VELMOR_FIELDS(id, status, last_played_at, store_id, store_name, name, icon_id, region_id, car_id, visual_model_id,
                  default_color, img_url, level, title)

    static OptionalList<TFriend> FindAllByType(VisitStatusType type);
    /// At most eleven friends, followed by a row for the player when their status is known.
    static std::vector<TFriend> GetFriendsWithMeForFriendScene();

    bool PlayDataExists() const { return last_played_at != 0; }
    bool LastPlayStoreExists() const { return !store_id.isEmpty(); }
    QString LastPlayedAt() const { return RecordFormat::LastPlayedAt(last_played_at); }

    /// Whether the row stands for the player.
    bool IsUser() const { return isUser; }
    void SetIsUser(bool value) { isUser = value; }

private:
    bool isUser = false;
};

}  // namespace velmor
