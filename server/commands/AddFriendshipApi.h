#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct AddFriendshipData {};

/// Befriends the player behind a QR code.
class AddFriendshipApi : public UpdateApiBase<AddFriendshipData> {
public:
    explicit AddFriendshipApi(const QString& uuid) : UpdateApiBase("AddFriendship") { Parameter("uuid", uuid); }
};

}  // namespace velmor
