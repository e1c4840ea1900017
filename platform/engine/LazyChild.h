#pragma once

#include "platform/engine/Bindable.h"

namespace velmor {

/// A view that its owner's layout holds in an inactive `Loader`, made the first time code uses it, so that a screen
/// opens without paying for views that the player may never open. The loader names the view's layout by its file:
/// a `sourceComponent` would have the layout, and every layout it uses, read and compiled with its owner's.
///
///     // Loader { id: rewardViewLoader; anchors.fill: parent; active: false; source: "ScratchRewardView.qml" }
///     LazyChild<ScratchRewardView> rewardView{this, "rewardViewLoader"};
template <class T>
class LazyChild : public Bindable {
public:
    LazyChild(Component* owner, const char* id) : Bindable(owner, id, Presence::Required) {}
    LazyChild(const LazyChild&) = delete;
    LazyChild& operator=(const LazyChild&) = delete;

    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

private:
    T& Get() const {
        if (!view) view = &static_cast<T&>(AdoptChild(std::make_unique<T>(), Load(loader)));
        return *view;
    }

    void OnBound(QObject* widget) override { loader = widget; }

    QPointer<QObject> loader;
    mutable T* view = nullptr;
};

}  // namespace velmor
