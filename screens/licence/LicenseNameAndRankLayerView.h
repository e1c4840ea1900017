#pragma once

#include "model/records/TCar.h"
#include "screens/licence/LicenseLayerView.h"

namespace velmor {

/// The topmost layer: the car's name and class on a plate in one corner.
class LicenseNameAndRankLayerView : public LicenseLayerView {
public:
    /// Nothing happens unless `layout` is a corner.
    void SetCarNameAndRank(const TCar& car, LicenseCarNameLayout layout) {
        using enum LicenseCarNameLayout;
        if (layout < UpperLeft || layout > LowerRight) return;
        Root().Set("atRight", layout == UpperRight || layout == LowerRight);
        Root().Set("atBottom", layout == LowerLeft || layout == LowerRight);
        carName.SetText(car.name);
        rankView->Initialize(car.level);
        thumbnail->SetCarNameAndRank(car.name, car.level);
        SetShowType(ShowType::CarNameAndRank);
    }

    void RemoveCarNameAndRank() {
        Clear();
        thumbnail->RemoveThumbnail();
    }

    bool IsNameAndRankShow() const { return NowShowType() == ShowType::CarNameAndRank; }

private:
    Text carName{this, "carName"};
    Child<CarRankView> rankView{this, "rankView"};
};

}  // namespace velmor
