#pragma once

#include "platform/engine/widgets/ScratchSurface.h"

namespace velmor {

/// The cover of one cell of a card.
class ScratchSurfaceView : public Component {
public:
    static constexpr int CompletePercent = 76;

    /// `callback` runs for every whole percentage reached from `CompletePercent` on.
    void Initialize(Callback<> callback) { scratchCompleteCallback = std::move(callback); }
    /// Takes away what is left of the cover.
    void OpenView() { Root().Set("opened", true); }

private:
    void OnProgress(float share);

    ScratchSurface eraseProgress{this, "cover", &ScratchSurfaceView::OnProgress};
    int progress = 0;
    Callback<> scratchCompleteCallback;
};

}  // namespace velmor
