/*
 * Loads the profile icons, finds them by icon id and builds the list for the chooser. Icon id 0
 * means no icon and has no row of its own in that list's source; it is added only there.
 */
#include "model/master/MUserIcon.h"

#include "framework/text/Localize.h"
#include "model/master/CsvLoader.h"

namespace velmor {

void MUserIcon::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MUserIcon>(CsvLoader::LoadTsv(path, 0), [](MUserIcon& row, const TsvRow& line) {
        row.icon_id = line.Int(0);
        row.name = line.Text(1);
        row.file_name = line.Text(2);
    });
}

std::optional<MUserIcon> MUserIcon::FindByIconId(int iconId) {
    // The check keeps 0 and negative ids from reaching the table at all.
    return iconId > 0 ? FindBy(&MUserIcon::icon_id, iconId) : std::nullopt;
}

Sprite MUserIcon::SpriteByIconId(int iconId) {
    const auto icon = FindByIconId(iconId);
    return icon ? Sprite::Load("Textures/UserIcon/" + icon->file_name) : Sprite();
}

std::vector<MUserIcon> MUserIcon::GetAllWithRemove() {
    std::vector<MUserIcon> icons = GetAll();
    // Added to the local list only, so a lookup of id 0 still finds nothing. Sorting then puts it
    // ahead of the positive ids.
    icons.push_back({.icon_id = 0, .name = Localize("user_icon_remove"), .file_name = "00"});
    return OrderBy(std::move(icons), &MUserIcon::icon_id);
}

}  // namespace velmor
