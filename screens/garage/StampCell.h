#pragma once

#include "framework/loaders/RemoteImage.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// A numbered cell of the stamp sheet.
class StampCell : public Component {
public:
    Text number{this, "number"};
    RemoteImage image{this, "image"};
};

}  // namespace velmor
