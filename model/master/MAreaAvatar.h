#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// An area where avatar battles are driven.
struct MAreaAvatar : DatabaseModel<MAreaAvatar> {
    int areaId = 0;
    QString areaName;
    QString crownName;
    QString iconFileName;

    VELMOR_FIELDS(id, areaId, areaName, crownName, iconFileName)

    static void LoadFromTsv(const QString& path);

    static std::optional<MAreaAvatar> FindByAreaId(int areaId);
    /// Empty for an unknown area.
    static QString GetAreaIconResourceFilePath(int areaId);
};

}  // namespace velmor
