/*
 * Keeps one purchase as a stored row of item type, price and numeric date, and converts the date
 * to local time on request.
 */
#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"
#include "model/types/InAppItemType.h"

namespace velmor {

/// One purchase of the player.
struct TPurchaseHistory : DatabaseModel<TPurchaseHistory> {
    InAppItemType item_type = InAppItemType::LoseShield;
    int price = 0;
    int date = 0;

    VELMOR_FIELDS(id, item_type, price, date)

    QDateTime LocalDateTime() const { return RecordFormat::LocalTime(date); }
};

}  // namespace velmor
