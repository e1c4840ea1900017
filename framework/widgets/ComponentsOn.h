#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Widget.h"

namespace velmor {

/// The live components of type `T` that drive `widget`, the oldest first: several may share one layout.
template <class T>
std::vector<T*> ComponentsOn(const Widget& widget) {
    std::vector<T*> found;
    if (!widget.Item()) return found;
    for (Component* component : Engine::Instance().FindAll<Component>())
        if (auto* each = dynamic_cast<T*>(component); each && component->Root().Item() == widget.Item())
            found.push_back(each);
    return found;
}

}  // namespace velmor
