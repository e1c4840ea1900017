/*
 * Builds the update command that names the friend by id, whereas `AddFriendshipApi` takes a uuid.
 */
#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct DeleteFriendshipData {};

/// Ends a friendship.
class DeleteFriendshipApi : public UpdateApiBase<DeleteFriendshipData> {
public:
    explicit DeleteFriendshipApi(ApiId friendId) : UpdateApiBase("DeleteFriendship") {
        Parameter("friend_id", friendId);
    }
};

}  // namespace velmor
