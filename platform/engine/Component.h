#pragma once

#include <memory>
#include <vector>

#include <QPointer>
#include <QString>

#include "platform/core/TypeName.h"
#include "platform/engine/Routine.h"

namespace velmor {

class Bindable;
class Engine;
class Widget;

/// A piece of behaviour, with or without a layout. Components form a tree: a scene owns its controller, a controller
/// its views and rows. A component's routines and callbacks end when it is destroyed; its memory stays valid until the
/// end of that frame, so code may destroy the very component it is running in.
class Component {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Runs `routine` up to its first wait now, and from then on once a frame, whether or not the component is shown.
    RoutineHandle Run(Routine routine);
    /// The same, but resumed once a frame whatever the routine waits for, unless it needs a state's result.
    RoutineHandle RunEachFrame(Routine routine);
    /// The same for a lambda that is a coroutine, whose captures are kept for as long as it runs.
    RoutineHandle Run(std::function<Routine()> lambda);
    void StopAllRoutines();

    /// Shows or hides the layout, and with it enables or disables this component and those inside it.
    void SetActive(bool active);
    /// Whether the component is alive and neither it nor anything around it is hidden.
    bool IsActive() const;
    /// The root widget of the layout.
    Widget Root();

    /// Makes a child without a layout.
    template <class T>
    T& Add() {
        return static_cast<T&>(Adopt(std::make_unique<T>(), nullptr));
    }

    /// Makes a child from the template layout named as its class (or `layout`), as the last widget in `container`.
    template <class T>
    T& Instantiate(const Widget& container, const QString& layout = TypeName(typeid(T))) {
        return static_cast<T&>(AdoptWithLayout(std::make_unique<T>(), container, layout));
    }

    void Destroy();
    bool IsDestroyed() const { return !lifetime; }
    /// Expires when the component is destroyed.
    std::weak_ptr<void> Lifetime() const { return lifetime; }

    /// Lets the component survive scene loads; nothing for one that is a part of another.
    void KeepAcrossSceneLoads();
    /// The loaded scene whose layout holds this component; empty for a service and for what is kept across loads.
    QString SceneName() const;

protected:
    /// The hooks, in the order in which they run; children come before their parent. `Awake` runs once the widgets
    /// are bound, shown or not. `Start` runs once, before the first `Update`. Only enabled components are updated.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Offers the back key to the enabled components, the topmost scene first and children before their parent,
    /// until one answers true.
    virtual bool OnBackKey() { return false; }

private:
    friend Bindable;
    friend Engine;
    friend Widget;

    RoutineHandle Launch(Routine routine, bool stepsEveryFrame);
    Component& Adopt(std::unique_ptr<Component> child, QObject* layout);
    Component& AdoptWithLayout(std::unique_ptr<Component> child, const Widget& container, const QString& layout);
    Component& Attach(std::unique_ptr<Component> child, QObject* layout);
    std::unique_ptr<Component> Detach();
    void AwakeTree();
    void FollowVisibility();
    void FollowVisibilityInTree();
    void EndTree();
    std::vector<Component*> Children() const;

    std::shared_ptr<void> lifetime;
    Component* parent = nullptr;
    std::vector<std::unique_ptr<Component>> children;
    std::vector<Bindable*> unbound;
    std::vector<RoutineHandle> routines;
    QPointer<QObject> item;
    bool hasLayout = false;
    bool ownsItem = false;
    bool isHidden = false;
    bool isAwake = false;
    bool isEnabled = false;
    bool isStarted = false;
    bool isEnding = false;
};

/// A pointer to a component that becomes null when the component is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component) : component(component), lifetime(component ? component->Lifetime() : std::weak_ptr<void>()) {}

    T* Get() const { return lifetime.expired() ? nullptr : component; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* component = nullptr;
    std::weak_ptr<void> lifetime;
};

}  // namespace velmor
