#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// A class that a car can reach; `id` is the level.
struct MLevel : DatabaseModel<MLevel> {
    QString name;
    QString bgImageType;
    bool hasTextImage = false;

    VELMOR_FIELDS(id, name, bgImageType, hasTextImage)

    static void LoadFromTsv(const QString& path);

    static std::optional<MLevel> FindByLevelId(int levelId) { return FindById(levelId); }
    static QString GetLevelName(int level);
    static bool GetHasTextImage(int level);
    /// For an unknown level these name a picture that does not exist: use `Sprite::TryLoad`.
    static QString GetLevelTextResourceFilePath(int level);
    static QString GetLevelBgResourceFilePath(int level);
    static bool IsLevelC3OrHigher(int level);
};

}  // namespace velmor
