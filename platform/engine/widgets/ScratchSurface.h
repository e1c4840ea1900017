#pragma once

#include "platform/engine/widgets/Control.h"

namespace velmor {

/// A `ScratchCover`. Its handler receives the erased share, from 0 to 1, whenever that changes.
class ScratchSurface : public Control<ScratchSurface, float> {
public:
    using Control::Control;

    void AddListener(Callback<float> onProgress) const;
    float Progress() const { return Get("progress").toFloat(); }
};

inline void ScratchSurface::AddListener(Callback<float> onProgress) const {
    On("progressChanged", Callback<>::Unowned([self = *this, onProgress] { onProgress(self.Progress()); }));
}

}  // namespace velmor
