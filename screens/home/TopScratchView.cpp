/*
 * Draws the lottery's status on the home page: the plays as a number, a bar and a picture, then
 * the time left and the cards held. Enabling the view draws from the stored status, and the page's
 * controller calls it again with a fresh one.
 */
#include "screens/home/TopScratchView.h"

#include "framework/config/VelmorConfig.h"

namespace velmor {
namespace {

constexpr int PlaysForACard = VelmorConfig::PlayCountRequiredInScratch;
constexpr int LargestBadgeCount = 99;

}  // namespace

void TopScratchView::Initialize() {
    Initialize(TScratchStatus::ShouldUseChache() ? *TScratchStatus::GetFirst() : TScratchStatus{});
}

void TopScratchView::Initialize(const TScratchStatus& status) {
    PlayCount(status.play_count);
    timeUpToPeriod.SetText(status.RemingPlayTimeString());
    ScratchCount(status.possession_scratch_count);
}

void TopScratchView::PlayCount(int value) {
    playCountText.SetText(QString::number(value));
    playCountImage.SetValue(static_cast<float>(value) / PlaysForACard);
    // At most one picture shows: the first when one play is missing, the third when three are, and
    // none at other counts.
    for (int i = 0; i < std::ssize(remainingImages); ++i) remainingImages[i].SetActive(value == PlaysForACard - 1 - i);
}

void TopScratchView::ScratchCount(int value) {
    scratchCount.SetActive(value > 0);
    // The badge stops at 99, so 120 cards also read 99; at zero it is hidden.
    scratchCount.SetText(QString::number(std::min(value, LargestBadgeCount)));
}

}  // namespace velmor
