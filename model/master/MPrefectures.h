#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// A prefecture of Japan.
struct MPrefectures : DatabaseModel<MPrefectures> {
    QString name;
    /// The region.
    int categoryId = 0;

    VELMOR_FIELDS(id, name, categoryId)

    static void LoadFromTsv(const QString& path);

    /// "ー" for an unknown id; empty while the table is absent.
    static QString PrefectureNameById(int id);
    /// The name of the region.
    QString CategoryName() const;
};

}  // namespace velmor
