/*
 * Asks for the players of one store and leaves the answer with the caller, as no data handler is
 * set here. TargetPlayer narrows the received list locally, so switching to friends only needs no
 * second request.
 */
#pragma once

#include "server/ApiCommand.h"
#include "server/records/Player.h"

namespace velmor {

struct GetPlayerListData {
    int excitement = 0;
    OptionalList<Player> players;
    VELMOR_FIELDS(excitement, players)

    std::vector<Player> TargetPlayer(bool isFriendOnly) const;
};

/// Lists the players seen at a store.
class GetPlayerListApi : public AuthenticateApiBase<GetPlayerListData> {
public:
    using GetPlayerListData = velmor::GetPlayerListData;

    explicit GetPlayerListApi(const QString& storeId) : AuthenticateApiBase("GetPlayerList") {
        Parameter("store_id", storeId);
    }
};

}  // namespace velmor
