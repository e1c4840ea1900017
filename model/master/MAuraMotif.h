#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// A look of the aura around a car in burst mode.
struct MAuraMotif : DatabaseModel<MAuraMotif> {
    QString name;

    VELMOR_FIELDS(id, name)

    static void LoadFromTsv(const QString& path);

    /// Empty for an unknown id.
    static QString GetAuraMotifName(int id);
};

}  // namespace velmor
