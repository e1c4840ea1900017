#pragma once

#include "model/records/TPurchasedBgm.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetPurchasedBgmListData {
    OptionalList<TPurchasedBgm> bgms;
    VELMOR_FIELDS(bgms)
};

/// Refreshes the tracks that the player has bought.
class GetPurchasedBgmListApi : public AuthenticateApiBase<GetPurchasedBgmListData> {
public:
    GetPurchasedBgmListApi() : AuthenticateApiBase("GetPurchasedBgmList") {
        OnData([](const GetPurchasedBgmListData& data) { TPurchasedBgm::ReplaceAll(data.bgms); });
    }
};

}  // namespace velmor
