/*
 * Defines a prize row that is looked up by the pair of category and item id, not by the row's
 * `id`.
 */
#pragma once

#include "model/store/DatabaseModel.h"
#include "model/types/ScratcCategory.h"

namespace velmor {

/// A prize of the scratch lottery.
struct MScratchItem : DatabaseModel<MScratchItem> {
    ScratcCategory category{};
    int itemId = 0;
    QString name;

    VELMOR_FIELDS(id, category, itemId, name)

    static void LoadFromTsv(const QString& path);

    // None when no row has both values.
    static std::optional<MScratchItem> GetScratchItemById(ScratcCategory category, int itemId);
};

}  // namespace velmor
