#pragma once

#include "platform/engine/Component.h"

namespace velmor {

/// Whether a layout must have the id that a handle names.
enum class Presence { Required, Optional };

/// A member of a component that finds its widget by QML id when the component's layout loads. The id may stand in the
/// layout's own file, in a layout that it is built on, or in the file that holds it; "header.title" looks inside
/// another widget.
class Bindable {
public:
    virtual ~Bindable() = default;

protected:
    explicit Bindable(Component* owner = nullptr) : owner(owner) {}
    Bindable(Component* owner, const char* id, Presence presence);
    Bindable(const Bindable&) = default;
    Bindable& operator=(const Bindable&) = default;

    /// Receives the widget, or null when the layout has none of that id.
    virtual void OnBound(QObject* widget) = 0;

    /// Makes `child` a part of the owner, driving `widget`.
    Component& AttachChild(std::unique_ptr<Component> child, QObject* widget);
    /// The same for an owner that is already awake, as it is when a view is made after its layout has loaded.
    Component& AdoptChild(std::unique_ptr<Component> child, QObject* widget) const;
    /// Has a `Loader` make its content, and gives that; null without a loader.
    static QObject* Load(QObject* loader);

    static QObject* FindById(QObject* layout, const QString& id);

    Component* owner;

private:
    friend Component;
    void Bind();

    const char* id = nullptr;
    Presence presence = Presence::Required;
};

}  // namespace velmor
