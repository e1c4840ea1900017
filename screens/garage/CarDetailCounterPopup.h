#pragma once

#include "framework/popup/PopupManager.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Draws a tally of stars or trophies as rows of emblems worth 10,000, 1,000, 100 and 1.
class CarDetailCounterPopup : public PopupManager {
public:
    void Initialize(int count);

private:
    Text total{this, "total"};
    Widget parentMillion{this, "parentMillion"};
    Widget parentThousand{this, "parentThousand"};
    Widget parentHundred{this, "parentHundred"};
    Widget parentOne{this, "parentOne"};
};

/// The burst battles' stars and the avatar battles' trophies: a pop-up of each kind, drawn alike.
class CarDetailStarPopup final : public CarDetailCounterPopup {};
class CarDetailTrophyPopup final : public CarDetailCounterPopup {};

}  // namespace velmor
