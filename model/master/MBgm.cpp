/*
 * Loads the music tracks, skipping one header line, and filters the whole table by category or
 * default flag on each call.
 */
#include "model/master/MBgm.h"

#include "model/master/CsvLoader.h"

namespace velmor {

void MBgm::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MBgm>(CsvLoader::LoadTsv(path, 1), [](MBgm& row, const TsvRow& line) {
        row.id = line.UInt64(0);
        row.category_id = line.UInt64(1);
        row.category_order = line.Int(2);
        // Only 1 marks a default track; any other number means false, and text raises TsvError.
        row.is_default = line.Int(3) == 1;
        row.asssetBundleName = line.Text(4);
        row.name = line.Text(5);
    });
}

OptionalList<MBgm> MBgm::FindByCategoryId(quint64 categoryId) {
    return Where(GetAll(), [&](const MBgm& row) { return row.category_id == categoryId; });
}

OptionalList<MBgm> MBgm::FindDefaultBgm() {
    return Where(GetAll(), &MBgm::is_default);
}

}  // namespace velmor
