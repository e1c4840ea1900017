/*
 * Sorts the prizes of the scratch box and filters a given list for display. The filters by state
 * rest on the expired and deleted flags or on the expiry date; the filters by category add a look
 * into the master data.
 */
#include "model/records/TScratchItemBox.h"

#include "model/master/MScratchItem.h"
#include "platform/core/Clock.h"

namespace velmor {
namespace {

/// How far ahead the filter of prizes that run out soon looks.
constexpr int ExpiryWarningDays = 30;

bool IsHeld(const TScratchItemBox& item) {
    return !item.isExpired && !item.isDeleted;
}

// Goes by the phone's clock and the date, not by `isExpired`. Both ends count: a prize that
// expires this very second or exactly 30 days from now is included.
bool RunsOutSoon(const TScratchItemBox& item) {
    const QDateTime now = Clock::Now();
    return !item.isDeleted && item.receiving_expiration_date >= now.toSecsSinceEpoch() &&
           item.receiving_expiration_date <= now.addDays(ExpiryWarningDays).toSecsSinceEpoch();
}

}  // namespace

OptionalList<TScratchItemBox> TScratchItemBox::GetAllItems() {
    return OrderByDescending(GetAll(), &TScratchItemBox::receiving_expiration_date);
}

OptionalList<TScratchItemBox> TScratchItemBox::FindBySortType(const OptionalList<TScratchItemBox>& list,
                                                              ScratchSortType type) {
    switch (type) {
        case ScratchSortType::All: return Where(list, IsHeld);
        case ScratchSortType::ExpirationDate: return Where(list, RunsOutSoon);
        case ScratchSortType::ExpiredItems: return Where(list, &TScratchItemBox::isExpired);
        case ScratchSortType::DeletedItems: return Where(list, &TScratchItemBox::isDeleted);
        // The remaining filters each stand for a category and are resolved below.
        default: break;
    }

    const ScratcCategory category = GetScratchItemType(type);
    if (category == ScratcCategory::None) return {};
    return Where(list, [&](const TScratchItemBox& item) {
        // A prize without a master row is left out here, though the All filter still shows it.
        return IsHeld(item) && item.category_id == category && MScratchItem::GetScratchItemById(category, item.item_id);
    });
}

std::vector<TScratchItemBox> TScratchItemBox::GetStubData() {
    constexpr quint32 Due = 1'572'487'483;
    return {
        {.category_id = ScratcCategory::NamePlate, .item_id = 55, .scratch_id = 1, .receiving_expiration_date = Due},
        {.category_id = ScratcCategory::Title,
         .item_id = 1'410'000,
         .scratch_id = 2,
         .receiving_expiration_date = Due}};
}

}  // namespace velmor
