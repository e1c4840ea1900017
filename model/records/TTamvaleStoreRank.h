#pragma once

#include "model/records/RankEntry.h"
#include "model/store/DatabaseModel.h"

namespace velmor {

/// A car in the tournament's ranking within one store.
struct TTamvaleStoreRank : DatabaseModel<TTamvaleStoreRank>, RankEntry {
    // Set by the app from the lists of the two MVP awards.
    int challengeRank = 0;
    int challengeCount = 0;
    int updateRank = 0;
    int updateCount = 0;

    VELMOR_FIELDS(id, name, registered_area, car_id, visual_model_id, default_color, img_url, date, level, rank, title,
                  result, is_my_car, store_id, challengeRank, challengeCount, updateRank, updateCount)

    bool IsChallengeMvp() const { return challengeRank == 1; }
    bool IsUpdateMvp() const { return updateRank == 1 && updateCount > 0; }
};

}  // namespace velmor
