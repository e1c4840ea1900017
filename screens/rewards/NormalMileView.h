#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/Image.h"
#include "screens/rewards/MileStoneView.h"
#include "screens/rewards/MileView.h"

namespace velmor {

/// The player's total miles: the rank, and the way through the present block of 1000.
class NormalMileView : public MileView {
public:
    /// The whole gauge for the player's total miles.
    void Initialize(int count) override;

private:
    void SetRankImage(int totalMile);

    Text totalMileText{this, "totalMileText"};
    Child<MileStoneView> mileStoneView{this, "mileStoneView"};
    Image rankImage{this, "rankImage"};
    Widget textInRankImage{this, "textInRankImage"};
    Image sliderFillImage{this, "sliderFillImage"};
};

}  // namespace velmor
