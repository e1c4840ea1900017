#include "screens/rewards/NormalMileView.h"

#include "framework/config/VelmorConfig.h"
#include "framework/text/Localize.h"

namespace velmor {

void NormalMileView::Initialize(int totalMile) {
    totalMile = std::max(totalMile, 0);
    const auto& stones = VelmorConfig::mileStoneValues;
    const Progress goal{totalMile % stones.back(), stones.back()};
    const int index = VelmorConfig::MileStoneIndex(goal.mile);
    const int previousStone = index > 0 ? stones[index - 1] : 0;
    const bool isLastStretch = stones[index] == goal.required;

    SetRankImage(totalMile);
    Draw(goal, {goal.mile - previousStone, stones[index] - previousStone}, index,
         Localize(isLastStretch ? "mile_compensation_ticket" : "mile_compensation_license"));
    totalMileText.SetText(QString::number(totalMile));
    mileStoneView->Initialize(goal.mile);
}

void NormalMileView::SetRankImage(int totalMile) {
    const auto& starts = VelmorConfig::mileRankValuse;
    const auto rank = std::ranges::upper_bound(starts, totalMile) - starts.begin() - 1;
    const QString name = VelmorConfig::mileRankNames[rank];
    rankImage.SetSprite(Sprite::Load("Textures/MileRank/MileRank_182x34_" + name));
    textInRankImage.SetActive(!VelmorConfig::mileRankWithText[rank]);
    sliderFillImage.SetSprite(Sprite::Load("Textures/MileRank/Gauge_Fill_" + name));
}

}  // namespace velmor
