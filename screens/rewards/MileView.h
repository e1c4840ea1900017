#pragma once

#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// What every mile gauge draws: the track to the goal, the next reward and the meter. The layout has a `MileMeter`
/// "meter", a `NextReward` "nextReward" and a bar "goalSlider".
class MileView : public Component {
public:
    /// Draws `count` miles from the goal and the segment that the gauge of its kind has set. The track has one unit
    /// for each segment; `mileStoneIndex` of them lie behind.
    virtual void Initialize(int count);

protected:
    /// Names the reward at the end of the present segment and shows how far it is.
    virtual void UpdateNextCompensation();

    int totalMile = 0;
    int mileStoneIndex = 0;
    int mileForGoal = 0;
    int mileRequiredForGoal = 0;
    int mileForNextCompensation = 0;
    int mileRequiredForNextCompensation = 0;

    Text nextCompensationName{this, "nextReward.nextCompensationName"};

private:
    Slider goalSlider{this, "goalSlider"};
    Text nextCompensationValue{this, "nextReward.nextCompensationValue"};
    Slider nextCompensationImage{this, "nextReward.nextCompensationImage"};
    Text currentMile{this, "meter.currentMile"};
    Text milesToGoal{this, "meter.milesToGoal"};
    Slider meterImage{this, "meter.meterImage"};
};

}  // namespace velmor
