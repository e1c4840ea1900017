#pragma once

#include "model/records/TPurchaseHistory.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetPurchaseHistoryListData {
    OptionalList<TPurchaseHistory> purchase_histories;
    VELMOR_FIELDS(purchase_histories)

    /// As many as a history shows, the newest first.
    OptionalList<TPurchaseHistory> GetPurchaseHistorySortByDate() const;
};

/// Lists the player's purchases.
class GetPurchaseHistoryApi : public AuthenticateApiBase<GetPurchaseHistoryListData> {
public:
    GetPurchaseHistoryApi() : AuthenticateApiBase("GetPurchaseHistory") {}
};

}  // namespace velmor
