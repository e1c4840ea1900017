/*
 * Orders a copy of the purchases by date before cutting it, since cutting first could drop the
 * newest ones.
 */
#include "server/commands/GetPurchaseHistoryApi.h"

#include "framework/config/VelmorConfig.h"
#include "model/store/ListQueries.h"

namespace velmor {

OptionalList<TPurchaseHistory> GetPurchaseHistoryListData::GetPurchaseHistorySortByDate() const {
    return Take(OrderByDescending(purchase_histories, &TPurchaseHistory::date), VelmorConfig::MaxNumberOfHistory);
}

}  // namespace velmor
