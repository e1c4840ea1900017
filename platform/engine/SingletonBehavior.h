#pragma once

#include "platform/core/AppWide.h"
#include "platform/engine/Engine.h"

namespace velmor {

/// The one-per-type access rule.
template <class T>
struct SingletonHelper {
    /// The live `T`, or null. Never makes one.
    static T* FindInstance() {
        auto& cached = AppWide<Ref<T>>();
        if (!cached) cached = Engine::Instance().Find<T>();
        return cached.Get();
    }

    /// The live `T`, else a new one without a layout, which goes with the next single scene load.
    static T& GetInstance() {
        T* found = FindInstance();
        return found ? *found : Engine::Instance().SceneServices().Add<T>();
    }
};

/// Base of a component of which there is one at a time.
template <class T, class Base = Component>
class SingletonBehavior : public Base {
public:
    static T& Instance() { return SingletonHelper<T>::GetInstance(); }
    static T* FindInstance() { return SingletonHelper<T>::FindInstance(); }
    static bool ExistsInstance() { return FindInstance() != nullptr; }
};

}  // namespace velmor
