#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct GetFriendExchangeIdData {
    QString uuid;
    VELMOR_FIELDS(uuid)
};

/// Asks for the id that the player's own QR code shows.
class GetFriendExchangeIdApi : public AuthenticateApiBase<GetFriendExchangeIdData> {
public:
    GetFriendExchangeIdApi() : AuthenticateApiBase("GetFriendExchangeId") {}
};

}  // namespace velmor
