/*
 * Listens to a scratch surface and logs its erased share as a whole percentage, skipping updates
 * that round to the number logged last.
 */
#pragma once

#include "platform/core/Log.h"
#include "platform/engine/widgets/ScratchSurface.h"
#include "screens/scratch/ScratchManager.h"

namespace velmor {

/// A developer's aid that logs how far a cover is erased.
class ScratchProgress : public Component {
public:
    void Watch(const ScratchSurface& eraseProgress, const QString& name) {
        eraseProgress.AddListener({this, [this, name](float share) {
                                       const int percent = ScratchManager::Percent(share);
                                       // std::exchange stores the new value and returns the old
                                       // one. Shares of 0.501 and 0.504 both give 50, so the
                                       // second logs nothing.
                                       if (std::exchange(progress, percent) != percent)
                                           Log::Info("Progress: {0}: {1}%", name, percent);
                                   }});
    }

private:
    int progress = 0;
};

}  // namespace velmor
