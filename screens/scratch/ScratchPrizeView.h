#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/master/MScratchItem.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The picture of a prize. A title has none, and is written out instead.
class ScratchPrizeView : public Component {
public:
    void Initialize(const MScratchItem& item);

private:
    RemoteImage itemImage{this, "itemImage"};
    Text titleText{this, "titleText"};
};

}  // namespace velmor
