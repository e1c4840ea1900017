/*
 * Fills the level table from a tab-separated file and answers questions about a level by looking
 * up its row, so the table must be loaded first.
 */
#include "model/master/MLevel.h"

#include "model/master/CsvLoader.h"

namespace velmor {

void MLevel::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MLevel>(CsvLoader::LoadTsv(path, 1), [](MLevel& row, const TsvRow& line) {
        row.id = line.Int(0);
        row.name = line.Text(1);
        row.bgImageType = line.Text(2);
        // Only 1 means that there is a text image; another number counts as none.
        row.hasTextImage = line.Int(3) == 1;
    });
}

QString MLevel::GetLevelName(int level) {
    return FieldOr(FindByLevelId(level), &MLevel::name);
}

bool MLevel::GetHasTextImage(int level) {
    return FieldOr(FindByLevelId(level), &MLevel::hasTextImage);
}

QString MLevel::GetLevelTextResourceFilePath(int level) {
    return "Textures/Level/RankText_" + FieldOr(FindByLevelId(level), &MLevel::bgImageType);
}

QString MLevel::GetLevelBgResourceFilePath(int level) {
    return "Textures/Level/Rank_" + FieldOr(FindByLevelId(level), &MLevel::bgImageType);
}

bool MLevel::IsLevelC3OrHigher(int level) {
    // The threshold is the id of the row with exactly this name. If no row has it, the answer is
    // false for every level.
    const auto c3 = FindBy(&MLevel::name, QString("C3級"));
    // The cast keeps the comparison signed, so a negative level stays below the threshold.
    return c3 && level >= static_cast<qint64>(c3->id);
}

}  // namespace velmor
