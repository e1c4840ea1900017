/*
 * Builds the update command that names a partner by its car, as `AddAvatarBattlePartnerApi` does;
 * the answer carries no data.
 */
#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct DeleteAvatarBattlePartnerData {};

/// Releases an avatar-battle partner.
class DeleteAvatarBattlePartnerApi : public UpdateApiBase<DeleteAvatarBattlePartnerData> {
public:
    explicit DeleteAvatarBattlePartnerApi(ApiId carId) : UpdateApiBase("DeleteAvatarBattlePartner") {
        Parameter("car_id", carId);
    }
};

}  // namespace velmor
