#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Callback.h"

namespace velmor {

/// An announcement with any number of listeners, each of which stops listening when its owner is destroyed.
template <class... Arguments>
class Event {
public:
    void Subscribe(Callback<Arguments...> listener) {
        std::erase_if(listeners, [](const auto& other) { return other->IsOrphaned(); });
        listeners.push_back(std::make_shared<Callback<Arguments...>>(std::move(listener)));
    }

    /// Removes every listener of `owner`, also from an announcement under way.
    void Unsubscribe(const Component* owner) {
        for (const auto& listener : listeners)
            if (listener->IsOwnedBy(owner)) *listener = {};
        std::erase_if(listeners, [](const auto& listener) { return !*listener; });
    }

    /// Calls the listeners in the order in which they subscribed.
    void operator()(Arguments... arguments) const {
        for (const auto& listener : std::vector(listeners)) (*listener)(arguments...);
    }

private:
    std::vector<std::shared_ptr<Callback<Arguments...>>> listeners;
};

}  // namespace velmor
