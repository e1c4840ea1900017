#pragma once

#include "model/types/ScratcCategory.h"
#include "server/ApiCommand.h"

namespace velmor {

enum class ScratchCarPieceType { Gold, Silver, Bronze };

struct StartScratchCarPartsData {
    ScratchCarPieceType type = ScratchCarPieceType::Gold;
    int count = 0;
    int remaining_count = 0;
    /// The car that these parts complete, if they do.
    int complete_item_id = 0;
    VELMOR_FIELDS(type, count, remaining_count, complete_item_id)

    bool PartsComplete() const { return complete_item_id > 0; }
};

struct StartScratchData {
    bool is_valid = false;
    int scratch_id = 0;
    ScratcCategory category_id{};
    int item_id = 0;
    StartScratchCarPartsData car_parts;
    quint32 receiving_expiration_date = 0;
    VELMOR_FIELDS(is_valid, scratch_id, category_id, item_id, car_parts, receiving_expiration_date)

    /// What the player ends up with: the car, when the prize is the parts that complete it.
    ScratcCategory GetItemCategoryId() const { return car_parts.PartsComplete() ? ScratcCategory::Car : category_id; }
    int GetItemItemId() const { return car_parts.PartsComplete() ? car_parts.complete_item_id : item_id; }
    /// Unix seconds. Loose car parts last until the month's last day begins.
    qint64 ExpirationDate() const;

    static StartScratchData GetStubData();
};

/// Takes a scratch card, whose prize the server draws at once.
class StartScratchApi : public AuthenticateApiBase<StartScratchData> {
public:
    StartScratchApi() : AuthenticateApiBase("StartScratch") {}
};

}  // namespace velmor
