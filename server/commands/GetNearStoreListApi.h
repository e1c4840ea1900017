#pragma once

#include "server/ApiCommand.h"
#include "server/records/StoresInfo.h"

namespace velmor {

struct GetNearStoreListData {
    OptionalList<StoresInfo> stores;
    bool is_today_checkedin = false;
    int mile_number_today = 0;
    VELMOR_FIELDS(stores, is_today_checkedin, mile_number_today)

    /// Sorts `stores` itself, the most miles first.
    void GetStoresSortByMile();
};

/// Lists the stores around a position.
class GetNearStoreListApi : public AuthenticateApiBase<GetNearStoreListData> {
public:
    GetNearStoreListApi(float latitude, float longitude) : AuthenticateApiBase("GetNearStoreList") {
        Parameter("latitude", latitude);
        Parameter("longitude", longitude);
    }
};

}  // namespace velmor
