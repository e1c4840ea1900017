#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// A group of music tracks.
struct MBgmCategory : DatabaseModel<MBgmCategory> {
    QString name;

    VELMOR_FIELDS(id, name)

    static void LoadFromTsv(const QString& path);

    /// The categories that have a default track, by ascending id.
    static std::vector<MBgmCategory> GetPossessenCategory();

private:
    /// The category of the track `bgmId`.
    static std::optional<MBgmCategory> FindByBgmId(quint64 bgmId);
};

}  // namespace velmor
