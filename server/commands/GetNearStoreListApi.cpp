/*
 * Reorders the received stores in place, so the order of arrival is lost.
 */
#include "server/commands/GetNearStoreListApi.h"

#include "model/store/ListQueries.h"

namespace velmor {

void GetNearStoreListData::GetStoresSortByMile() {
    stores = OrderByDescending(stores, &StoresInfo::mile);
}

}  // namespace velmor
