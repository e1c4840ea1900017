/*
 * Fetches the partner list and hands it to the record's store as a whole, so the answer takes the
 * place of the former set instead of being merged into it. The request carries no parameters of
 * its own.
 */
#pragma once

#include "model/records/TAvatarBattlePartner.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetAvatarBattlePartnerListData {
    OptionalList<TAvatarBattlePartner> avatar_battle_cars;
    VELMOR_FIELDS(avatar_battle_cars)
};

/// Refreshes the player's avatar-battle partners.
class GetAvatarBattlePartnerListApi : public AuthenticateApiBase<GetAvatarBattlePartnerListData> {
public:
    GetAvatarBattlePartnerListApi() : AuthenticateApiBase("GetAvatarBattlePartnerList") {
        OnData([](const GetAvatarBattlePartnerListData& data) {
            TAvatarBattlePartner::ReplaceAll(data.avatar_battle_cars);
        });
    }
};

}  // namespace velmor
