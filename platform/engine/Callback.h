#pragma once

#include <functional>
#include <type_traits>

#include "platform/engine/Component.h"

namespace velmor {

/// A function to call later that does nothing once its owner is destroyed, or when it is empty.
///
///     popup.YES({this, &GarageController::Refresh});
///     popup.YES({this, [this, id] { Delete(id); }});
///     popup.NO([] { Application::Quit(); });
///
/// Only a lambda without captures needs no owner. The function may leave out all of the arguments, and when it is a
/// routine its owner runs it.
template <class... Arguments>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Component> Owner, class Function>
    Callback(Owner* owner, Function function) : owner(owner), lifetime(owner->Lifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>)
            call = Adapt(owner, std::bind_front(function, owner));
        else
            call = Adapt(owner, std::move(function));
    }

    template <class Function>
        requires std::is_convertible_v<Function, void (*)(Arguments...)>
    Callback(Function function) : call(function) {}

    /// For a function whose captures live as long as whoever calls it.
    static Callback Unowned(std::function<void(Arguments...)> function) {
        Callback callback;
        callback.call = std::move(function);
        return callback;
    }

    /// Whether a function was given, even if its owner has gone since.
    explicit operator bool() const { return call != nullptr; }
    bool IsOrphaned() const { return owner && lifetime.expired(); }
    bool IsOwnedBy(const Component* component) const { return owner == component; }

    void operator()(Arguments... arguments) const {
        if (!call || IsOrphaned()) return;
        // The function may replace this very callback.
        const auto running = call;
        running(arguments...);
    }

private:
    template <class Function>
    static std::function<void(Arguments...)> Adapt(Component* owner, Function function) {
        if constexpr (!std::is_invocable_v<Function&, Arguments...>) {
            return [function = Callback<>(owner, std::move(function))](Arguments...) { function(); };
        } else if constexpr (std::is_same_v<std::invoke_result_t<Function&, Arguments...>, Routine>) {
            return [owner, function](Arguments... arguments) {
                owner->Run([function = function, arguments...]() mutable { return function(arguments...); });
            };
        } else {
            return function;
        }
    }

    std::function<void(Arguments...)> call;
    const Component* owner = nullptr;
    std::weak_ptr<void> lifetime;
};

}  // namespace velmor
