#pragma once

#include "model/store/DatabaseModel.h"
#include "model/types/InAppItemType.h"

namespace velmor {

struct TCar;

/// An item of the shop's catalogue. Its grade, "a" to "c", ends its product id and follows from the car it is for.
struct MIapItem : DatabaseModel<MIapItem> {
    InAppItemType type = InAppItemType::LoseShield;
    QString name;
    QString product_id;
    quint32 sales_start_at = 0;
    quint32 sales_end_at = 0;
    int price = 0;

    VELMOR_FIELDS(id, type, name, product_id, sales_start_at, sales_end_at, price)

    static void SetPriceByProductId(const QString& productId, int price);

    /// Full tunes, then loss cancels, then shields, each cheapest first.
    static std::vector<MIapItem> GetAllType();
    /// One price for each grade, in their order; a grade that the catalogue lacks is left out.
    static OptionalList<int> GetPrices(InAppItemType type);
    static std::optional<MIapItem> FindByTypeId(const std::vector<MIapItem>& items, const QString& typeId);
    static std::optional<MIapItem> FindByTypeAndCar(InAppItemType type, const TCar& car);

    static QString GetAppItemName(InAppItemType type);
    static QString GetAppItemText(InAppItemType type);

    /// Whether it is on sale now. Only full tunes have a sales window.
    bool IsExpirationDateWithInItem() const;
    static bool CanPurchaseFulltuneItem();
    static bool IsValidFulltuneSalesItem(const TCar& car);
};

}  // namespace velmor
