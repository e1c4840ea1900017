#pragma once

#include "model/store/DatabaseModel.h"
#include "platform/graphics/Sprite.h"

namespace velmor {

/// A picture that a player can choose for the profile.
struct MUserIcon : DatabaseModel<MUserIcon> {
    int icon_id = 0;
    QString name;
    QString file_name;

    VELMOR_FIELDS(id, icon_id, name, file_name)

    static void LoadFromTsv(const QString& path);

    /// None for 0 or less, which stands for no icon.
    static std::optional<MUserIcon> FindByIconId(int iconId);
    /// None for no icon, and for one that this version lacks.
    static Sprite SpriteByIconId(int iconId);
    /// Every icon and the choice of none, by ascending `icon_id`.
    static std::vector<MUserIcon> GetAllWithRemove();
};

}  // namespace velmor
