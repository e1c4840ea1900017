/*
 * Holds one entry of the two lists of returnable challenges in `TCarDetail`. The raw values stay
 * as received, and the helpers derive the sized image address and the local time on each call.
 */
#pragma once

#include "model/RecordFormat.h"
#include "platform/codec/Json.h"

namespace velmor {

/// A car whose challenge the player can return.
struct CarDetailReturnData {
    int car_id = 0;
    QString name;
    int visual_model_id = 0;
    int default_color = 0;
    int level = 0;
    int tune_power = 0;
    int tune_handling = 0;
    // Unix time in seconds; use `LastPlayedAtTime` for display.
    quint32 last_played_at_time = 0;
    QString img_url;
    int basic_region_id = 0;
    int number_of_returns = 0;

    VELMOR_FIELDS(car_id, name, visual_model_id, default_color, level, tune_power, tune_handling, last_played_at_time,
                  img_url, basic_region_id, number_of_returns)

    QString GetImageUrl(int width) const { return RecordFormat::ImageUrl(img_url, width); }
    QDateTime LastPlayedAtTime() const { return RecordFormat::LocalTime(last_played_at_time); }
};

}  // namespace velmor
