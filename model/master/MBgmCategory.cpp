#include "model/master/MBgmCategory.h"

#include "model/master/CsvLoader.h"
#include "model/master/MBgm.h"

namespace velmor {

void MBgmCategory::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MBgmCategory>(CsvLoader::LoadTsv(path, 0), [](MBgmCategory& row, const TsvRow& line) {
        row.id = line.UInt64(0);
        row.name = line.Text(1);
    });
}

std::vector<MBgmCategory> MBgmCategory::GetPossessenCategory() {
    std::vector<quint64> ids;
    for (const MBgm& track : MBgm::FindDefaultBgm()) ids.push_back(track.category_id);
    return OrderBy(FindByIds(ids), &MBgmCategory::id);
}

}  // namespace velmor
