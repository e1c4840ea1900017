#include "screens/rewards/MileView.h"

#include "platform/core/Log.h"

namespace velmor {
namespace {

/// The meter's dial, in shares of a whole turn.
constexpr float MeterStart = 0.1f;
constexpr float MeterSweep = 0.58f;

}  // namespace

void MileView::Draw(Progress goal, Progress nextCompensation, int mileStoneIndex, const QString& compensationName) {
    goalSlider.SetValue(nextCompensation.Share() + mileStoneIndex);

    nextCompensationName.SetText(compensationName);
    nextCompensationImage.SetValue(nextCompensation.Share());
    nextCompensationValue.SetText(QString::number(nextCompensation.Remaining()));

    currentMile.SetText(QString::number(goal.mile));
    milesToGoal.SetText(QString::number(goal.Remaining()));
    meterImage.SetValue(goal.Share() * MeterSweep + MeterStart);

    Log::Info("mileForGoal: {0}, mileStoneIndex: {1}, mileForNextCompensation: {2}", goal.mile, mileStoneIndex,
              nextCompensation.mile);
    Log::Info("mileForNextCompensation: {0}, mileRequiredForNextCompensation: {1}", nextCompensation.mile,
              nextCompensation.required);
}

}  // namespace velmor
