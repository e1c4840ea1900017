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
    Text sheetNumber{this, "sheetNumber"};
    List<StampCell> cells{this, "cells"};
};

}  // namespace velmor
