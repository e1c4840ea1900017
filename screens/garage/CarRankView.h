#pragma once

#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The badge of a car's class.
class CarRankView : public Component {
public:
    /// A level of 0 or below has no badge.
    void Initialize(int level);
    void Reset();

private:
    Text rankText{this, "rankText"};
    Image rankTextImage{this, "rankTextImage"};
    Image rankBgImage{this, "rankBgImage"};
};

}  // namespace velmor
