#pragma once

#include "platform/engine/Routine.h"
#include "platform/graphics/Sprite.h"

/// What the two screens of the music choice share.
namespace velmor::BgmChoice {

/// The targeted data that names the category for "BgmDetail".
inline constexpr const char* CategoryKey = "show_bgm_category_id";

Sprite Jacket(quint64 categoryId);

/// Ends once the track has started or failed. A download happens under the loading overlay.
Routine PlayBgm(QString name);

}  // namespace velmor::BgmChoice
