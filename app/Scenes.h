#pragma once

namespace velmor {

class Engine;

/// Names every scene of the app and its controller.
void RegisterScenes(Engine& engine);

}  // namespace velmor
