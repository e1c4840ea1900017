#pragma once

#include "screens/rewards/MileView.h"

namespace velmor {

/// An event's miles against its one goal.
class EventMileView : public MileView {
public:
    /// The times are Unix seconds.
    void Initialize(int eventMile, int requiredMile, int startTime, int endTime);

private:
    /// The event has no milestones: its one segment runs to the goal set before.
    void Initialize(int count) override;
    void UpdateNextCompensation() override;

    Text numberOfGoalMileInMap{this, "numberOfGoalMileInMap"};
    Text numberOfGoalMileInMeter{this, "numberOfGoalMileInMeter"};
    Text startEndTime{this, "startEndTime"};
};

}  // namespace velmor
