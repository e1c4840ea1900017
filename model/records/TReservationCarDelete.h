/*
 * Keeps the looks, tuning and wins of a car reserved for deletion, and caps the wins on reading at
 * the limit of `TCar`, leaving the stored number whole.
 */
#pragma once

#include "model/records/TCar.h"

namespace velmor {

/// A car that is reserved for deletion.
struct TReservationCarDelete : DatabaseModel<TReservationCarDelete> {
    int visual_model_id = 0;
    int default_color = 0;
    QString name;
    int level = 0;
    int tune_power = 0;
    int tune_handling = 0;
    QString title;
    int consecutive_wins = 0;

    VELMOR_FIELDS(id, visual_model_id, default_color, name, level, tune_power, tune_handling, title, consecutive_wins)

    int ConsecutiveWins() const { return std::min(consecutive_wins, TCar::MaxWinsShown); }
};

}  // namespace velmor
