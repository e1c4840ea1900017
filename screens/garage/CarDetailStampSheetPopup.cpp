#include "screens/garage/CarDetailStampSheetPopup.h"

#include "screens/garage/DetailFormat.h"

namespace velmor {

namespace {

constexpr int CellCount = 25;
// The cells, counted from 1, that earn a reward: on the first sheet, and on every later one.
constexpr std::array firstSheetCompensationPositions{2, 8, 14, 18, 25};
constexpr std::array sheetCompensationPositions{25};

}  // namespace

void CarDetailStampSheetPopup::Initialize(const TCarDetail& car) {
    const int sheet = car.NextAvatarStampSheetCount();
    sheetNumber.SetText(QString::number(sheet));
    cells.Clear();
    for (int i = 0; i < CellCount; ++i) cells.Add().number.SetText(QString::number(i + 1));
    // The marks are asked for first, so that a stamp on a reward cell takes its place.
    SetCompensation(sheet);
    SetStamp(car.avatar_stamp_sheet_stamp_ids);
}

void CarDetailStampSheetPopup::SetCompensation(int sheet) {
    const std::vector<StampCell*> stampImages = cells.All();
    const auto mark = [&](const auto& positions) {
        for (const int position : positions)
            stampImages[position - 1]->image.Load(ResourceManager::LoadGarageStamp("Lock_130x106"));
    };
    if (sheet == 1)
        mark(firstSheetCompensationPositions);
    else
        mark(sheetCompensationPositions);
}

void CarDetailStampSheetPopup::SetStamp(const OptionalList<int>& stampIds) {
    const std::vector<StampCell*> stampImages = cells.All();
    for (int i = 0; i < std::min<int>(stampIds.Count(), CellCount); ++i)
        stampImages[i]->image.Load(ResourceManager::LoadGarageStamp(StampName(stampIds[i])));
}

}  // namespace velmor
