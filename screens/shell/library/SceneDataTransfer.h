#pragma once

#include "platform/core/AppWide.h"
#include "platform/engine/Engine.h"

namespace velmor {

/// A trip from an owner scene to another one and back, outside the history and without fades.
struct SceneDataTransfer {
    static SceneDataTransfer& Instance() { return AppWide<SceneDataTransfer>(); }

    bool IsOwnerScene() const { return Engine::Instance().ActiveSceneName() == ownerSceneName; }

    void TransferScene(const QString& targetScene) {
        targetSceneName = targetScene;
        if (!targetSceneName.isEmpty()) Engine::Instance().LoadScene(targetSceneName);
    }

    void BackToParentScene() const {
        if (!ownerSceneName.isEmpty()) Engine::Instance().LoadScene(ownerSceneName);
    }

    void Dispose() { *this = {}; }

    QString targetSceneName;
    QString ownerSceneName;
};

}  // namespace velmor
