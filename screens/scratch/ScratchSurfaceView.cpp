#include "screens/scratch/ScratchSurfaceView.h"

#include "screens/scratch/ScratchManager.h"

namespace velmor {

void ScratchSurfaceView::OnProgress(float share) {
    const int percent = ScratchManager::Percent(share);
    if (std::exchange(progress, percent) == percent || percent < CompletePercent) return;
    // The last scraps fall off by themselves, which tells the player that this cell is done.
    OpenView();
    scratchCompleteCallback();
}

}  // namespace velmor
