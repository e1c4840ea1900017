#include "server/commands/StartScratchApi.h"

#include <QTimeZone>

#include "model/master/MScratchItem.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace velmor {

qint64 StartScratchData::ExpirationDate() const {
    if (category_id != ScratcCategory::CarParts || car_parts.PartsComplete()) return receiving_expiration_date;

    const QDateTime now = Clock::Now();
    const QDate lastDay(now.date().year(), now.date().month(), now.date().daysInMonth());
    return lastDay.startOfDay(now.timeZone()).toSecsSinceEpoch();
}

StartScratchData StartScratchData::GetStubData() {
    StartScratchData sample{.is_valid = true,
                            .scratch_id = 1,
                            .car_parts = {.type = ScratchCarPieceType::Silver},
                            .receiving_expiration_date = 1350000000};
    if (const auto& items = MScratchItem::GetAll(); !items.empty()) {
        const auto& prize = items[Random::Range(0, items.Count())];
        sample.category_id = prize.category;
        sample.item_id = prize.itemId;
    }
    return sample;
}

}  // namespace velmor
