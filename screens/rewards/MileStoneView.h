#pragma once

#include "platform/engine/Widget.h"

namespace velmor {

/// The milestones above the mile track: those passed are gone, and the next one shows its miles in a balloon.
class MileStoneView : public Component {
public:
    /// `mile` counts from the start of the block.
    void Initialize(int mile);
};

}  // namespace velmor
