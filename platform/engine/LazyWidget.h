#pragma once

#include "platform/engine/Widget.h"

namespace velmor {

/// A widget that its layout holds in an inactive `Loader`, made the first time code uses it, so that a row or screen
/// does not pay for a part that it seldom shows. The loader shows only once it has made its widget.
///
///     // Loader { id: registerButtonLoader; active: false; visible: active; sourceComponent: Button {} }
///     LazyWidget<Button> registerButton{this, "registerButtonLoader"};
template <class T>
class LazyWidget : public Bindable {
public:
    LazyWidget(Component* owner, const char* id) : Bindable(owner, id, Presence::Required) {}
    LazyWidget(const LazyWidget&) = delete;
    LazyWidget& operator=(const LazyWidget&) = delete;

    const T* operator->() const { return &Get(); }
    const T& operator*() const { return Get(); }

private:
    const T& Get() const {
        if (!isMade) widget = Widget::Wrap(owner, Load(loader)).template As<T>();
        isMade = true;
        return widget;
    }

    void OnBound(QObject* bound) override { loader = bound; }

    QPointer<QObject> loader;
    mutable T widget;
    mutable bool isMade = false;
};

}  // namespace velmor
