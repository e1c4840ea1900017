#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct AddAvatarBattlePartnerData {};

/// Makes a friend's car an avatar-battle partner.
class AddAvatarBattlePartnerApi : public UpdateApiBase<AddAvatarBattlePartnerData> {
public:
    explicit AddAvatarBattlePartnerApi(ApiId carId) : UpdateApiBase("AddAvatarBattlePartner") {
        Parameter("car_id", carId);
    }
};

}  // namespace velmor
