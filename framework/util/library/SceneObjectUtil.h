#pragma once

#include "platform/engine/Engine.h"

namespace velmor::SceneObjectUtil {

/// Takes the component out of its parent at once and ends it at the end of the frame; nothing for none.
inline void Destroy(Component* object) {
    if (object) object->Destroy();
}

/// Destroys `object` when it is not the only live `T`, and answers whether it did.
template <class T>
bool DestroyIfAlreadyExists(T& object) {
    if (Engine::Instance().FindAll<T>().size() < 2) return false;
    object.Destroy();
    return true;
}

}  // namespace velmor::SceneObjectUtil
