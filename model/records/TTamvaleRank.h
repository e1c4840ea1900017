#pragma once

#include "framework/util/VelmorUtil.h"
#include "model/records/RankEntry.h"
#include "model/store/DatabaseModel.h"

namespace velmor {

/// A store in the tournament's ranking, with its best car.
struct TTamvaleRank : DatabaseModel<TTamvaleRank>, RankEntry {
    QString store_name;
    /// Set by the app: the store goes on to the next round.
    bool isRoundPassed = false;

    VELMOR_FIELDS(id, name, registered_area, car_id, visual_model_id, default_color, img_url, date, level, rank, title,
                  result, is_my_car, store_id, store_name, isRoundPassed)

    /// The game fills a ranking with stores and cars of its own.
    bool IsDefaultStore() const { return VelmorUtil::IsDefaultStore(store_id); }
    bool IsDefaultCar() const { return car_id <= 100; }
};

}  // namespace velmor
