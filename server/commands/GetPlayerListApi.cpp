/*
 * Picks rows from the received players: without isFriendOnly each one passes, with it only those
 * flagged is_friend_car.
 */
#include "server/commands/GetPlayerListApi.h"

#include "model/store/ListQueries.h"

namespace velmor {

std::vector<Player> GetPlayerListData::TargetPlayer(bool isFriendOnly) const {
    return Where(players, [isFriendOnly](const Player& player) { return !isFriendOnly || player.is_friend_car; });
}

}  // namespace velmor
