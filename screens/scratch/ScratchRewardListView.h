#pragma once

#include "platform/core/Format.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The chance of one kind of prize. Its picture, and its name unless one is given, are the layout's.
class ScratchRewardListView : public Component {
public:
    void Initialize(float rate, const QString& name = {}) {
        rateText.SetText(Format("{0}%", rate));
        itemNameText.SetText(name);
    }

private:
    Text itemNameText{this, "itemNameText"};
    Text rateText{this, "rateText"};
};

}  // namespace velmor
