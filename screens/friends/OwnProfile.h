#pragma once

#include "model/records/TFriend.h"
#include "model/records/TUserStatus.h"

namespace velmor {

/// The player in the shape of a friend, for the views that draw both alike.
inline TFriend OwnProfile(const TUserStatus& status) {
    TFriend me;
    me.SetIsUser(true);
    me.name = status.name;
    me.icon_id = status.icon_id;
    me.status = status.play_status;
    me.last_played_at = status.last_played_at;
    me.store_id = status.play_store_id;
    me.store_name = status.play_store_name;
    me.region_id = status.region_id;
    me.visual_model_id = status.visual_model_id;
    me.default_color = status.default_color;
    me.level = status.level;
    me.title = status.title;
    return me;
}

}  // namespace velmor
