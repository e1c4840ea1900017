#pragma once

#include "model/records/TCar.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetCarListData {
    OptionalList<TCar> cars;
    VELMOR_FIELDS(cars)
};

/// Lists the player's cars, which are stored, or a friend's, which are not.
class GetCarListApi : public AuthenticateApiBase<GetCarListData> {
public:
    GetCarListApi() : GetCarListApi(-1) {}

    /// The friend -1 is the player.
    explicit GetCarListApi(ApiId friendId) : AuthenticateApiBase("GetCarList") {
        OptionalParameter("friend_id", friendId);
        const bool isFriendCar = friendId != -1;
        if (!isFriendCar) OnData([](const GetCarListData& data) { TCar::ReplaceAll(data.cars); });
    }
};

}  // namespace velmor
