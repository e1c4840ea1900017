#pragma once

#include "model/types/VisitStatusType.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetFriendReadInCodeData {
    int friend_id = 0;
    QString name;
    VisitStatusType status = VisitStatusType::Within30Min;
    quint32 last_played_at = 0;
    /// A decimal number, sent as a text by this command alone.
    QString icon_id;
    VELMOR_FIELDS(friend_id, name, status, last_played_at, icon_id)
};

/// Looks up the player behind a QR code.
class GetFriendReadInCodeApi : public AuthenticateApiBase<GetFriendReadInCodeData> {
public:
    explicit GetFriendReadInCodeApi(const QString& uuid) : AuthenticateApiBase("GetFriendReadInCode") {
        Parameter("uuid", uuid);
    }
};

}  // namespace velmor
