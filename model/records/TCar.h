#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"
#include "model/types/InAppItemType.h"

namespace velmor {

/// A car of a garage. The table holds the player's own.
struct TCar : DatabaseModel<TCar> {
    static constexpr int MaxWinsShown = 99'999;

    int visual_model_id = 0;
    int default_color = 0;
    QString name;
    int level = 0;
    int tune_power = 0;
    int tune_handling = 0;
    QString title;
    QString img_url;
    int consecutive_wins = 0;
    int previous_consecutive_wins = 0;
    bool is_defeated_shield = false;
    bool is_renamed = false;
    QString state;
    bool is_copied = false;
    bool is_full_tuned = false;

    VELMOR_FIELDS(id, visual_model_id, default_color, name, level, tune_power, tune_handling, title, img_url,
                  consecutive_wins, previous_consecutive_wins, is_defeated_shield, is_renamed, state, is_copied,
                  is_full_tuned)

    QString GetImageUrl(int width) const { return RecordFormat::ImageUrl(img_url, width); }
    QString imageUrl() const { return GetImageUrl(226); }

    qint64 TuningPoint() const { return qint64{tune_power} + tune_handling; }
    bool IsFulltuneCar() const { return TuningPoint() > 33; }
    bool IsTargetCarForFulltuning() const { return state != "TO_BE_DELETED" && !is_full_tuned && !is_copied; }

    /// The last race ended a run of wins.
    bool IsStopingWins() const { return previous_consecutive_wins > 0 && consecutive_wins == 0; }
    int ConsecutiveWins() const { return std::min(consecutive_wins, MaxWinsShown); }
    int PreviousConsecutiveWins() const { return std::min(previous_consecutive_wins, MaxWinsShown); }

    bool CanBuyItem(InAppItemType itemType) const;
    /// The grades, "a" to "c", in which the shop sells these two items for this car.
    QString LoseCancelGrade() const;
    QString FulltuneGrade() const;

    bool Equal(const TCar& car) const { return *this == car; }
    bool operator==(const TCar&) const = default;
};

}  // namespace velmor
