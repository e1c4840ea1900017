#pragma once

#include "platform/engine/Engine.h"

namespace velmor::SceneObjectUtil {

/// Destroys `object` when it is not the only live `T`, and answers whether it did.
template <class T>
bool DestroyIfAlreadyExists(T& object) {
    if (Engine::Instance().FindAll<T>().size() < 2) return false;
    object.Destroy();
    return true;
}

}  // namespace velmor::SceneObjectUtil
