#pragma once

#include "screens/home/menu/MenuController.h"

namespace velmor {

/// Drives a developer's own scene, whose one button offers to wipe the app's data.
class TestController : public VelmorSceneController<TestController> {
public:
    static void DebugButtonHandler() { MenuController::DebugButtonHandler(); }

private:
    Button debugButton{this, "debugButton", &DebugButtonHandler};
};

}  // namespace velmor
