/*
 * Splits a player's total miles into the block and segment fields that the base gauge draws, then
 * adds the rank and the milestones. The fields must be set before MileView::Initialize, which
 * reads them.
 */
#include "screens/rewards/NormalMileView.h"

#include "framework/config/VelmorConfig.h"

namespace velmor {

void NormalMileView::Initialize(int count) {
    count = std::max(count, 0);
    const auto& stones = VelmorConfig::mileStoneValues;
    mileRequiredForGoal = stones.back();
    // With a last stone of 1000, a total of 2300 leaves 300, and exactly 2000 starts a new block
    // at 0.
    mileForGoal = count % mileRequiredForGoal;
    mileStoneIndex = VelmorConfig::MileStoneIndex(mileForGoal);
    const int previousStone = mileStoneIndex > 0 ? stones[mileStoneIndex - 1] : 0;
    mileForNextCompensation = mileForGoal - previousStone;
    mileRequiredForNextCompensation = stones[mileStoneIndex] - previousStone;

    SetRankImage(count);
    MileView::Initialize(count);
    totalMileText.SetText(QString::number(count));
    mileStoneView->Initialize(mileForGoal);
}

void NormalMileView::SetRankImage(int totalMile) {
    const auto& starts = VelmorConfig::mileRankValuse;
    // Picks the last rank whose start is not above the total: with starts 0, 100 and 500, 100
    // miles give rank 1. The first start must not exceed 0.
    const auto rank = std::ranges::upper_bound(starts, totalMile) - starts.begin() - 1;
    const QString name = VelmorConfig::mileRankNames[rank];
    rankImage.SetSprite(Sprite::Load("Textures/MileRank/MileRank_182x34_" + name));
    textInRankImage.SetActive(!VelmorConfig::mileRankWithText[rank]);
    sliderFillImage.SetSprite(Sprite::Load("Textures/MileRank/Gauge_Fill_" + name));
}

}  // namespace velmor
