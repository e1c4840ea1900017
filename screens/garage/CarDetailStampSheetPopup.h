#pragma once

#include "framework/popup/PopupBase.h"
#include "model/records/TCarDetail.h"
#include "platform/engine/widgets/List.h"
#include "screens/garage/StampCell.h"

namespace velmor {

/// The sheet that a car is filling with the stamps of its avatar battles.
class CarDetailStampSheetPopup : public PopupBase<CarDetailStampSheetPopup> {
public:
    void Initialize(const TCarDetail& car);

private:
    /// The reward marks of the sheet numbered `sheet`.
    void SetCompensation(int sheet);
    /// The stamps in the order earned; those beyond the last cell are not drawn.
    void SetStamp(const OptionalList<int>& stampIds);

    Text sheetNumber{this, "sheetNumber"};
    List<StampCell> cells{this, "cells"};
};

}  // namespace velmor
