/*
 * Fills the material table from a shipped TSV file, merges later lists into it and answers queries
 * by type, by material number and by unread state. Rows are matched by `material_id` throughout.
 * The new mark is worked out while the file loads, from what the player has already read.
 */
#include "model/records/TLicenseMaterial.h"

#include "framework/text/Localize.h"
#include "model/RecordFormat.h"
#include "model/UserBasic.h"
#include "model/master/CsvLoader.h"

namespace velmor {

void TLicenseMaterial::CreateDefault() {
    LoadFromTsv("Tsv/license_materials");
}

void TLicenseMaterial::LoadFromTsv(const QString& path) {
    // The row's `id` is not set here, which is why every lookup goes through `material_id`.
    CsvLoader::LoadTable<TLicenseMaterial>(CsvLoader::LoadTsv(path, 1), [](TLicenseMaterial& row, const TsvRow& line) {
        row.material_id = line.Int(0);
        row.material_type = MaterialType{line.Int(1)};
        row.localFileName = line.Text(2);
        // Only the number 1 sets the flag; any other value leaves it false.
        row.is_defaultNewSeriesLicense = line.Int(3) == 1;
        // Settled once at load: the stored mark does not follow a later change in `UserBasic` by
        // itself.
        row.is_new = row.is_defaultNewSeriesLicense && !UserBasic::AlreadyReadDefaultK7TLicense(row.material_id);
    });
}

void TLicenseMaterial::ReplaceAllByMaterialId(const OptionalList<TLicenseMaterial>& dataList) {
    MergeBy(&TLicenseMaterial::material_id, dataList);
}

OptionalList<TLicenseMaterial> TLicenseMaterial::FindByMaterialType(MaterialType materialType) {
    const auto isOfType = [&](const TLicenseMaterial& row) { return row.material_type == materialType; };
    return OrderBy(Where(GetAll(), isOfType), &TLicenseMaterial::material_id);
}

std::optional<TLicenseMaterial> TLicenseMaterial::FindByMaterialId(int materialId) {
    return FindBy(&TLicenseMaterial::material_id, materialId);
}

bool TLicenseMaterial::ContainNewMaterial(MaterialType type) {
    return std::ranges::any_of(GetAll(),
                               [&](const TLicenseMaterial& row) { return row.material_type == type && row.is_new; });
}

QString TLicenseMaterial::GetCatogoryName(MaterialType type) {
    // Special is 99, far outside the run of keys below, so it is answered before an index is
    // formed.
    if (type == MaterialType::Special) return Localize("material_type_special");
    if (type < MaterialType::TerminalBg) return {};
    const auto keys = {"material_type_terminal_bg",
                       "material_type_car_log",
                       "material_type_custom_maker",
                       "material_type_oral_motif",
                       "material_type_star_medals",
                       "material_type_star",
                       "material_type_stamp",
                       "material_type_meter",
                       "material_type_nameplate",
                       "material_type_crown",
                       "material_type_prefectures_icon",
                       "material_type_series_logo",
                       "material_type_effect",
                       "material_type_tuning",
                       "material_type_gotochi",
                       "material_type_game"};
    // The keys follow the enum from TerminalBg on, without gaps: CarLog is 2 and gives index 1,
    // Game is 16 and gives 15. A type inserted in the enum needs its key at the same place.
    return RecordFormat::LocalizeNth(static_cast<int>(type) - static_cast<int>(MaterialType::TerminalBg), keys);
}

}  // namespace velmor
