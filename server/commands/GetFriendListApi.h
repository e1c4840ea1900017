/*
 * Fetches the friend list and passes it whole to the record's store, so the stored friends are
 * replaced and not merged with the answer.
 */
#pragma once

#include "model/records/TFriend.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetFriendListData {
    OptionalList<TFriend> friendships;
    VELMOR_FIELDS(friendships)
};

/// Refreshes the player's friends.
class GetFriendListApi : public AuthenticateApiBase<GetFriendListData> {
public:
    GetFriendListApi() : AuthenticateApiBase("GetFriendList") {
        OnData([](const GetFriendListData& data) { TFriend::ReplaceAll(data.friendships); });
    }
};

}  // namespace velmor
