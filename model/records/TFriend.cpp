/*
 * Reads the stored friends, either filtered by status or as the list for the friend scene, where a
 * row built from the player's own status comes last.
 */
#include "model/records/TFriend.h"

#include "framework/config/VelmorConfig.h"
#include "model/records/TUserStatus.h"

namespace velmor {

OptionalList<TFriend> TFriend::FindAllByType(VisitStatusType type) {
    return Where(GetAll(), [&](const TFriend& row) { return row.status == type; });
}

std::vector<TFriend> TFriend::GetFriendsWithMeForFriendScene() {
    std::vector<TFriend> rows = GetAll();
    // Of a list that is too long, the last friend stays.
    if (std::ssize(rows) > VelmorConfig::MaxNumberOfFriends)
        rows.erase(rows.begin() + VelmorConfig::MaxNumberOfFriends - 1, rows.end() - 1);

    // Added after the cut, so the player's row is never trimmed and the list can exceed the limit
    // by one.
    if (const auto user = TUserStatus::Instance()) {
        TFriend& me = rows.emplace_back();
        me.isUser = true;
        me.name = user->name;
        me.status = user->play_status;
        me.last_played_at = user->last_played_at;
        me.store_id = user->play_store_id;
    }
    return rows;
}

}  // namespace velmor
