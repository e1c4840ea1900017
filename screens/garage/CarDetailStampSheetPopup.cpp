#include "screens/garage/CarDetailStampSheetPopup.h"

#include "screens/garage/DetailFormat.h"

namespace velmor {

namespace {

constexpr int CellCount = 25;

/// Whether the cell at that position, counted from 1, earns a reward.
bool HasCompensation(int sheet, int position) {
    constexpr std::array firstSheetCompensationPositions{2, 8, 14, 18};
    return position == CellCount || (sheet == 1 && std::ranges::count(firstSheetCompensationPositions, position) > 0);
}

}  // namespace

void CarDetailStampSheetPopup::Initialize(const TCarDetail& car) {
    const int sheet = car.NextAvatarStampSheetCount();
    const auto& stamps = car.avatar_stamp_sheet_stamp_ids;
    sheetNumber.SetText(QString::number(sheet));
    cells.Clear();
    for (int i = 0; i < CellCount; ++i) {
        StampCell& cell = cells.Add();
        cell.number.SetText(QString::number(i + 1));
        if (i < stamps.Count())
            cell.image.Load(ResourceManager::LoadGarageStamp(StampName(stamps[i])));
        else if (HasCompensation(sheet, i + 1))
            cell.image.Load(ResourceManager::LoadGarageStamp("Lock_130x106"));
    }
}

}  // namespace velmor
