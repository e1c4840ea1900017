/*
 * Joins the three received lists into one, stores it, and offers it sorted by deadline.
 */
#include "server/commands/GetScratchItemBoxApi.h"

#include "model/store/ListQueries.h"

namespace velmor {
namespace {

void Store(GetScratchItemBoxData& data) {
    // The marks are set before the rows are copied into items; afterwards nothing else tells the
    // three groups apart.
    for (auto& item : data.expired_items) item.isExpired = true;
    for (auto& item : data.deleted_items) item.isDeleted = true;
    data.items.insert(data.items.end(), data.expired_items.begin(), data.expired_items.end());
    data.items.insert(data.items.end(), data.deleted_items.begin(), data.deleted_items.end());
    TScratchItemBox::ReplaceAll(data.items);
}

}  // namespace

const OptionalList<TScratchItemBox>& GetScratchItemBoxData::ValidItems() {
    // Only sorts: expired and deleted rows stay in the list. The returned reference lasts no
    // longer than this data object.
    items = OrderByDescending(items, &TScratchItemBox::receiving_expiration_date);
    return items;
}

GetScratchItemBoxApi::GetScratchItemBoxApi() : AuthenticateApiBase("GetScratchItemBox") {
    OnData(Store);
}

}  // namespace velmor
