/*
 * Stores the picked partner cars as a table, which is searched by car id to tell whether a car is
 * already picked.
 */
#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"

namespace velmor {

/// A friend's car that the player has picked for avatar battles.
struct TAvatarBattlePartner : DatabaseModel<TAvatarBattlePartner> {
    // The friend's car. `IsAvatarBattlePartner` compares this, not the row's `id`.
    int car_id = 0;
    int visual_model_id = 0;
    int default_color = 0;
    QString name;
    int level = 0;
    int tune_power = 0;
    int tune_handling = 0;
    QString title;
    QString img_url;

    VELMOR_FIELDS(id, car_id, visual_model_id, default_color, name, level, tune_power, tune_handling, title, img_url)

    static bool IsAvatarBattlePartner(int carId) { return FindBy(&TAvatarBattlePartner::car_id, carId).has_value(); }

    // Builds the address for the wanted width from the stored `img_url`.
    QString GetImageUrl(int width) const { return RecordFormat::ImageUrl(img_url, width); }
};

}  // namespace velmor
