#include "screens/rewards/EventMileView.h"

#include "framework/text/Localize.h"
#include "model/RecordFormat.h"

namespace velmor {

void EventMileView::Initialize(int eventMile, int requiredMile, int startTime, int endTime) {
    const Progress goal{std::max(eventMile, 0), requiredMile};
    Draw(goal, goal, 0, Localize("ticket"));
    numberOfGoalMileInMap.SetText(QString::number(requiredMile));
    numberOfGoalMileInMeter.SetText(QString::number(requiredMile));
    startEndTime.SetText(Format("{0}-{1}", RecordFormat::LocalTime(startTime).toString("MM/dd"),
                                RecordFormat::LocalTime(endTime).toString("MM/dd HH:mm")));
}

}  // namespace velmor
