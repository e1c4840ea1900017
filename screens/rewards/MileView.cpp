/*
 * Turns a set of mile counts into slider positions and texts. The counts are protected fields that
 * a derived gauge fills before it calls Initialize here; this code only reads them. Initialize
 * draws the track and the meter and has UpdateNextCompensation, which a subclass may override,
 * draw the next reward.
 */
#include "screens/rewards/MileView.h"

#include "framework/config/VelmorConfig.h"
#include "framework/text/Localize.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

/// The meter's dial, in shares of a whole turn.
constexpr float MeterStart = 0.1f;
constexpr float MeterSweep = 0.58f;

/// Above 1 beyond the target. A target of no miles is reached.
float Share(int mile, int required) {
    // The cast keeps the fraction: 50 of 200 miles gives 0.25, where whole numbers would give 0.
    return required > 0 ? static_cast<float>(mile) / static_cast<float>(required) : 1;
}

int Remaining(int mile, int required) {
    return std::max(required - mile, 0);
}

}  // namespace

void MileView::Initialize(int count) {
    totalMile = count;
    // Passed segments count whole and the present one by its share: index 2 with 50 of 200 miles
    // sets 2.25.
    goalSlider.SetValue(Share(mileForNextCompensation, mileRequiredForNextCompensation) +
                        static_cast<float>(mileStoneIndex));
    UpdateNextCompensation();

    currentMile.SetText(QString::number(mileForGoal));
    milesToGoal.SetText(QString::number(Remaining(mileForGoal, mileRequiredForGoal)));
    // Half the goal gives 0.5 * 0.58 + 0.1 = 0.39.
    meterImage.SetValue(Share(mileForGoal, mileRequiredForGoal) * MeterSweep + MeterStart);

    Log::Info("mileForGoal: {0}, mileStoneIndex: {1}, mileForNextCompensation: {2}", mileForGoal, mileStoneIndex,
              mileForNextCompensation);
    Log::Info("mileForNextCompensation: {0}, mileRequiredForNextCompensation: {1}", mileForNextCompensation,
              mileRequiredForNextCompensation);
}

void MileView::UpdateNextCompensation() {
    const bool isLastSegment = mileStoneIndex + 1 == static_cast<int>(VelmorConfig::mileStoneValues.size());
    nextCompensationName.SetText(Localize(isLastSegment ? "mile_compensation_ticket" : "mile_compensation_license"));
    nextCompensationImage.SetValue(Share(mileForNextCompensation, mileRequiredForNextCompensation));
    nextCompensationValue.SetText(QString::number(Remaining(mileForNextCompensation, mileRequiredForNextCompensation)));
}

}  // namespace velmor
