#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// The horsepower at a tune level; `id` is the level.
struct MCarPower : DatabaseModel<MCarPower> {
    int power = 0;

    VELMOR_FIELDS(id, power)

    static void LoadFromTsv(const QString& path);
};

}  // namespace velmor
