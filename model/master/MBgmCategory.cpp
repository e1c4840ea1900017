/*
 * Loads the music categories and works out which of them hold default tracks, by going from each
 * track to its category. MBgm must therefore be loaded before the categories are asked for.
 */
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
    std::vector<MBgmCategory> categories;
    for (const MBgm& track : MBgm::FindDefaultBgm()) {
        const auto category = FindByBgmId(track.id);
        if (category && std::ranges::find(categories, category->id, &MBgmCategory::id) == categories.end())
            categories.push_back(*category);
    }
    // Categories were gathered in track order: tracks in categories 3, 1, 3 give 3, 1 and then,
    // sorted, 1, 3.
    return OrderBy(categories, &MBgmCategory::id);
}

std::optional<MBgmCategory> MBgmCategory::FindByBgmId(quint64 bgmId) {
    const auto track = MBgm::FindById(bgmId);
    return track ? FindById(track->category_id) : std::nullopt;
}

}  // namespace velmor
