/*
 * Presents an event as a single stretch of miles, using the state and drawing of `MileView`. The
 * public `Initialize` sets the goal and then calls the one-argument override, which sets the
 * progress and draws.
 */
#include "screens/rewards/EventMileView.h"

#include "framework/text/Localize.h"
#include "model/RecordFormat.h"

namespace velmor {

void EventMileView::Initialize(int eventMile, int requiredMile, int startTime, int endTime) {
    // This must precede the call below, which writes `mileRequiredForGoal` into both goal texts.
    mileRequiredForGoal = mileRequiredForNextCompensation = requiredMile;
    // A negative count is shown as 0.
    Initialize(std::max(eventMile, 0));
    startEndTime.SetText(Format("{0}-{1}", RecordFormat::LocalTime(startTime).toString("MM/dd"),
                                RecordFormat::LocalTime(endTime).toString("MM/dd HH:mm")));
}

void EventMileView::Initialize(int count) {
    mileStoneIndex = 0;
    // Goal and next reward coincide: 300 miles of 1000 sets both counts to 300, against 1000 for
    // both requirements.
    mileForGoal = mileForNextCompensation = count;
    MileView::Initialize(count);
    numberOfGoalMileInMap.SetText(QString::number(mileRequiredForGoal));
    numberOfGoalMileInMeter.SetText(QString::number(mileRequiredForGoal));
}

void EventMileView::UpdateNextCompensation() {
    // The base runs first, so that the name set here is the one that stays.
    MileView::UpdateNextCompensation();
    nextCompensationName.SetText(Localize("ticket"));
}

}  // namespace velmor
