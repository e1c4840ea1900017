/*
 * Loads the avatar areas from their table and looks them up by areaId, a field separate from the
 * row's id.
 */
#include "model/master/MAreaAvatar.h"

#include "model/master/CsvLoader.h"

namespace velmor {

void MAreaAvatar::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MAreaAvatar>(CsvLoader::LoadTsv(path, 0), [](MAreaAvatar& row, const TsvRow& line) {
        row.areaId = line.Int(0);
        row.areaName = line.Text(1);
        row.crownName = line.Text(2);
        // Column 3 is not read, yet a line needs five cells or Text raises TsvError.
        row.iconFileName = line.Text(4);
    });
}

std::optional<MAreaAvatar> MAreaAvatar::FindByAreaId(int areaId) {
    return FindBy(&MAreaAvatar::areaId, areaId);
}

QString MAreaAvatar::GetAreaIconResourceFilePath(int areaId) {
    const auto area = FindByAreaId(areaId);
    return area ? "Textures/CourseIcon/" + area->iconFileName : QString();
}

}  // namespace velmor
