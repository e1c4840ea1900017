#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// The current scratch lottery; one row.
struct MScratch : DatabaseModel<MScratch> {
    int expiration_start_at = 0;
    int expiration_close_at = 0;
    QString img_url;
    int car_item_id = 0;
    float stamp_rate = 0;
    float nameplate_rate = 0;
    float meter_rate = 0;
    float title_rate = 0;
    float car_rate = 0;
    float carparts_rate = 0;
    /// Set by the app: this is another lottery than the one that the player saw last.
    bool updated = false;

    VELMOR_FIELDS(id, expiration_start_at, expiration_close_at, img_url, car_item_id, stamp_rate, nameplate_rate,
                  meter_rate, title_rate, car_rate, carparts_rate, updated)

    /// Stores a sample lottery, for work on the screen without a server.
    static void SetStubData();
};

}  // namespace velmor
