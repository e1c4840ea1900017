#pragma once

#include "model/records/TScratchStatus.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The top page's view of the scratch lottery: the day's plays, the time left for them and the cards held.
class TopScratchView : public Component {
public:
    /// Shows the stored status while its day lasts, and else a day that has not begun.
    void Initialize();
    void Initialize(const TScratchStatus& status);

private:
    void OnEnable() override { Initialize(); }

    void PlayCount(int value);
    void ScratchCount(int value);

    Text playCountText{this, "playCountText"};
    Slider playCountImage{this, "playCountImage"};
    Widget remainingImages[3]{{this, "onePlayLeft"}, {this, "twoPlaysLeft"}, {this, "threePlaysLeft"}};
    Text timeUpToPeriod{this, "timeUpToPeriod"};
    Text scratchCount{this, "scratchCount"};
};

}  // namespace velmor
