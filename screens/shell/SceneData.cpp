/*
 * Holds the two stores behind `SceneData`: one shared map, and one map for each scene name.
 * Loading a scene drops the maps addressed to other scenes and leaves the shared one alone.
 */
#include "screens/shell/SceneData.h"

#include "platform/core/AppWide.h"
#include "platform/engine/Engine.h"

namespace velmor {

struct SceneData::Store {
    Store() {
        Engine::Instance().sceneLoaded.Subscribe([](QString loaded) {
            std::erase_if(AppWide<Store>().addressed, [&](const auto& entry) { return entry.first != loaded; });
        });
    }

    Values shared;
    std::map<QString, Values> addressed;
};

SceneData::Values& SceneData::Shared() {
    return AppWide<Store>().shared;
}

SceneData::Values& SceneData::Addressed(const QString& sceneName) {
    // Looking up a name without data creates an empty map for it.
    return AppWide<Store>().addressed[sceneName];
}

SceneData::Values& SceneData::AddressedToActiveScene() {
    return Addressed(Engine::Instance().ActiveSceneName());
}

}  // namespace velmor
