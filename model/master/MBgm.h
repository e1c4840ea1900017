/*
 * Describes a music track's row, which points to its category by id, and the look-ups over the
 * table.
 */
#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// A track of background music.
struct MBgm : DatabaseModel<MBgm> {
    QString name;
    QString asssetBundleName;
    quint64 category_id = 0;
    int category_order = 0;
    /// Every player has it.
    bool is_default = false;
    // LoadFromTsv does not set this field.
    QString category_url;

    VELMOR_FIELDS(id, name, asssetBundleName, category_id, category_order, is_default, category_url)

    static void LoadFromTsv(const QString& path);

    static OptionalList<MBgm> FindByCategoryId(quint64 categoryId);
    static OptionalList<MBgm> FindDefaultBgm();
};

}  // namespace velmor
