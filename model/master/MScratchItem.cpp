/*
 * Loads the lottery's prizes and finds one by its category together with its item id.
 */
#include "model/master/MScratchItem.h"

#include "model/master/CsvLoader.h"

namespace velmor {

void MScratchItem::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MScratchItem>(CsvLoader::LoadTsv(path, 0), [](MScratchItem& row, const TsvRow& line) {
        row.itemId = line.Int(0);
        row.category = ScratcCategory{line.Int(1)};
        row.name = line.Text(2);
    });
}

std::optional<MScratchItem> MScratchItem::GetScratchItemById(ScratcCategory category, int itemId) {
    // Both parts must match, since an item id alone does not say which category's prize is meant.
    return FirstWhere(GetAll(),
                      [&](const MScratchItem& row) { return row.category == category && row.itemId == itemId; });
}

}  // namespace velmor
