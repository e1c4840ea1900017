#pragma once

#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// What every mile gauge draws: the track to the goal, the next reward and the meter. The layout has a `MileMeter`
/// "meter", a `NextReward` "nextReward" and a bar "goalSlider".
class MileView : public Component {
protected:
    /// Miles gathered towards a target.
    struct Progress {
        int mile = 0;
        int required = 0;

        /// Above 1 beyond the target. A target of no miles is reached.
        float Share() const { return required > 0 ? static_cast<float>(mile) / required : 1; }
        int Remaining() const { return required > mile ? required - mile : 0; }
    };

    /// The track has one unit for each reward; `mileStoneIndex` of them lie behind.
    void Draw(Progress goal, Progress nextCompensation, int mileStoneIndex, const QString& compensationName);

private:
    Slider goalSlider{this, "goalSlider"};
    Text nextCompensationName{this, "nextReward.nextCompensationName"};
    Text nextCompensationValue{this, "nextReward.nextCompensationValue"};
    Slider nextCompensationImage{this, "nextReward.nextCompensationImage"};
    Text currentMile{this, "meter.currentMile"};
    Text milesToGoal{this, "meter.milesToGoal"};
    Slider meterImage{this, "meter.meterImage"};
};

}  // namespace velmor
