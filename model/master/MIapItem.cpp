/*
 * Finds shop items by type and grade, and decides whether they are on sale. The grade is not a
 * field of its own: it is the last part of the product id, matched against the grade that the car
 * reports. Sales periods count only for full tunes and are checked against server time.
 */
#include "model/master/MIapItem.h"

#include "model/RecordFormat.h"
#include "model/ServerTime.h"
#include "model/records/TCar.h"

namespace velmor {
namespace {

using enum InAppItemType;

OptionalList<MIapItem> ItemsOf(InAppItemType type) {
    return Where(MIapItem::GetAll(), [&](const MIapItem& item) { return item.type == type; });
}

}  // namespace

void MIapItem::SetPriceByProductId(const QString& productId, int price) {
    auto item = FindBy(&MIapItem::product_id, productId);
    if (!item) return;
    item->price = price;
    // The look-up yields a separate object, so the new price must be stored back.
    ReplaceById(*item);
}

std::vector<MIapItem> MIapItem::GetAllType() {
    std::vector<MIapItem> items;
    // Sorted by price within each type, not across types; items of other types are left out.
    for (const InAppItemType type : {Fulltune, LoseCancel, LoseShield})
        std::ranges::copy(OrderBy(ItemsOf(type), &MIapItem::price), std::back_inserter(items));
    return items;
}

OptionalList<int> MIapItem::GetPrices(InAppItemType type) {
    if (!Exists()) return {};
    const auto items = ItemsOf(type);
    std::vector<int> prices;
    // A shield has no grades, so the first one's price stands for the type.
    if (type == LoseShield && !items.empty()) prices.push_back(items.front().price);
    if (type == LoseCancel || type == Fulltune) {
        for (const char* grade : {"a", "b", "c"}) {
            // A grade without an item adds no entry: with only a and c there are two prices, and c
            // comes second.
            if (const auto item = FindByTypeId(items, grade)) prices.push_back(item->price);
        }
    }
    return prices;
}

std::optional<MIapItem> MIapItem::FindByTypeId(const std::vector<MIapItem>& items, const QString& typeId) {
    // An id ending in "_b" matches "b"; an id with no underscore is compared whole.
    return FirstWhere(items, [&](const MIapItem& item) { return item.product_id.section('_', -1) == typeId; });
}

std::optional<MIapItem> MIapItem::FindByTypeAndCar(InAppItemType type, const TCar& car) {
    switch (type) {
        case LoseShield: return FindBy(&MIapItem::type, type);
        case LoseCancel: return FindByTypeId(ItemsOf(type), car.LoseCancelGrade());
        case Fulltune: return FindByTypeId(ItemsOf(type), car.FulltuneGrade());
        default: return std::nullopt;
    }
}

QString MIapItem::GetAppItemName(InAppItemType type) {
    // The type's number selects the name, so this list must stay in step with the values of
    // InAppItemType.
    return RecordFormat::LocalizeNth(static_cast<int>(type), {"lose_shield", "lose_cancel", "full_tune"});
}

QString MIapItem::GetAppItemText(InAppItemType type) {
    switch (type) {
        case LoseShield: return "LoseShield";
        case LoseCancel: return "LoseCancel";
        case Fulltune: return "FullTune";
        default: return {};
    }
}

bool MIapItem::IsExpirationDateWithInItem() const {
    if (type != Fulltune) return true;
    // A 0 at either end counts as no period, and the item is then not on sale.
    return sales_start_at != 0 && sales_end_at != 0 &&
           ServerTime::IsInPeriod(RecordFormat::LocalTime(sales_start_at), RecordFormat::LocalTime(sales_end_at));
}

// True if a full tune of any grade is on sale; IsValidFulltuneSalesItem asks about the car's own
// grade.
bool MIapItem::CanPurchaseFulltuneItem() {
    return std::ranges::any_of(ItemsOf(Fulltune), &MIapItem::IsExpirationDateWithInItem);
}

bool MIapItem::IsValidFulltuneSalesItem(const TCar& car) {
    const auto item = FindByTypeAndCar(Fulltune, car);
    return item && item->IsExpirationDateWithInItem();
}

}  // namespace velmor
