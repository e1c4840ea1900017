#include "screens/scratch/ScratchSurfaceView.h"

#include "screens/scratch/ScratchManager.h"

namespace velmor {

void ScratchSurfaceView::OnProgress(float share) {
    const int percent = ScratchManager::Percent(share);
    // The cover stays until the card is won, so the player can still rub the rest of it away.
    if (std::exchange(progress, percent) == percent || percent < CompletePercent) return;
    scratchCompleteCallback();
}

}  // namespace velmor
