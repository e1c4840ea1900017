#pragma once

#include "model/records/RankEntry.h"
#include "model/store/DatabaseModel.h"

namespace velmor {

/// A row of the time-attack, ghost-competition, overseas or in-store ranking.
struct TRank : DatabaseModel<TRank>, RankEntry {
    /// Milliseconds.
    int time = 0;
    QString store_name;
    int score = 0;

    VELMOR_FIELDS(id, name, registered_area, car_id, visual_model_id, default_color, img_url, date, time, level, rank,
                  title, store_name, result, is_my_car, store_id, score)
};

}  // namespace velmor
