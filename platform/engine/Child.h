#pragma once

#include "platform/engine/Bindable.h"

namespace velmor {

/// A view or pop-up that stands in its owner's layout, driven by a component of its own.
///
///     Child<CarRankView> rankView{this, "rankView"};
template <class T>
class Child : public Bindable {
public:
    Child(Component* owner, const char* id, Presence presence = Presence::Required) : Bindable(owner, id, presence) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// An optional view that the layout lacks is still there to call; its widgets do nothing.
    T* operator->() const { return view; }
    T& operator*() const { return *view; }
    bool Exists() const { return exists; }

private:
    void OnBound(QObject* widget) override {
        exists = widget != nullptr;
        view = &static_cast<T&>(AttachChild(std::make_unique<T>(), widget));
    }

    T* view = nullptr;
    bool exists = false;
};

}  // namespace velmor
