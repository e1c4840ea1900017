#pragma once

#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/InputField.h"
#include "platform/engine/widgets/ToggleGroup.h"

namespace velmor {

/// The debug start of a new player's start pop-up: a preset account, none, or a typed id. The start screen makes it
/// only where it offers it, and hears its controls.
class StartDebugPanel : public Component {
public:
    ToggleGroup debugAccounts{this, "debugAccounts"};
    InputField debugUniqueIdText{this, "debugUniqueIdText"};
    Button debugButton{this, "debugButton"};
};

}  // namespace velmor
