#pragma once

#include "platform/codec/Json.h"
#include "platform/graphics/Color.h"

namespace velmor {

/// One rival of an avatar battle.
struct CarDetailRecentCarData {
    QString name;
    int region_id = 0;
    int visual_model_id = 0;
    int default_color = 0;
    /// How far the player finished ahead of this car, in millimetres.
    int difference = 0;
    int tune_power = 0;
    int tune_handling = 0;

    VELMOR_FIELDS(name, region_id, visual_model_id, default_color, difference, tune_power, tune_handling)

    /// The distance in metres, or a word for it from 100 m on.
    QString GetDifferenceOnApp() const;
    Color GetDifferenceBgColor() const;
};

/// One recent avatar battle of a car.
struct CarDetailRecentData {
    /// The area's id.
    int name = 0;
    int rank = 0;
    quint32 time = 0;
    QString store_name;
    OptionalList<CarDetailRecentCarData> cars;

    VELMOR_FIELDS(name, rank, time, store_name, cars)

    /// The rivals by ascending `difference`.
    OptionalList<CarDetailRecentCarData> GetCarsSortByDifference() const;
};

}  // namespace velmor
