#pragma once

#include "framework/overlay/CanvasManager.h"
#include "platform/engine/SingletonBehavior.h"

namespace velmor {

/// Base of a view of which there is one at a time: the one in a loaded scene's layout, else one made on first use from
/// the template named as its class, on an overlay canvas.
template <class T, class Base = Component, CanvasManager::Layer layer = CanvasManager::Layer::Highest>
class CanvasSingleton : public SingletonBehavior<T, Base> {
public:
    static T& Instance() {
        T* found = SingletonHelper<T>::FindInstance();
        return found ? *found : CanvasManager::InstantiateAndSetCanvas<T>(layer);
    }
};

}  // namespace velmor
