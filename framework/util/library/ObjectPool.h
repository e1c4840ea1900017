#pragma once

#include <any>
#include <deque>
#include <map>

#include "platform/core/Log.h"
#include "platform/engine/SingletonBehavior.h"

namespace velmor {

/// Spare objects for reuse, first in first out under a key, which is the type's name unless one is given.
/// `Handle` is how an object is held. Pulling a key as another type than it was pushed raises `std::bad_any_cast`.
template <template <class> class Handle>
class BasicObjectPool : public SingletonBehavior<BasicObjectPool<Handle>> {
public:
    template <class T>
    void Push(Handle<T> object, const QString& key = TypeName(typeid(T))) {
        if (object) dic[key].emplace_back(std::move(object));
    }

    /// Null when there is none.
    template <class T>
    Handle<T> Pull(const QString& key = TypeName(typeid(T))) {
        auto& queue = dic[key];
        if (queue.empty()) return {};
        auto object = std::any_cast<Handle<T>>(queue.front());
        queue.pop_front();
        if (!object) Log::Warning("Object in ObjectPool has destroyed.");
        return object;
    }

private:
    std::map<QString, std::deque<std::any>> dic;
};

using ObjectPool = BasicObjectPool<std::shared_ptr>;
/// For components, which may be destroyed while they wait.
using EngineObjectPool = BasicObjectPool<Ref>;

}  // namespace velmor
