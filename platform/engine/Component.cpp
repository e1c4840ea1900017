/*
 * Builds, shows, hides and takes apart the tree of components. `Attach` links a child, binds its
 * handles and registers it with the engine; `Adopt` then wakes it and brings its enabled state in
 * line with its visibility. `EndTree` runs the closing hooks and ends the lifetime, while the
 * memory is freed later. Hooks may change the tree, so walks over children use a copied list.
 */
#include "platform/engine/Component.h"

#include <QQuickItem>

#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Widget.h"

namespace velmor {

Component::Component() : lifetime(std::make_shared<char>()) {}

Component::~Component() {
    children.clear();
    if (ownsItem) delete item.data();
}

RoutineHandle Component::Run(Routine routine) {
    return Launch(std::move(routine), false);
}

RoutineHandle Component::RunEachFrame(Routine routine) {
    return Launch(std::move(routine), true);
}

RoutineHandle Component::Launch(Routine routine, bool stepsEveryFrame) {
    if (isEnding) return {};

    const auto run = std::make_shared<detail::RoutineRun>(std::move(routine), stepsEveryFrame);
    std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    routines.emplace_back(run);
    Engine::Instance().routines.push_back(run);
    // The run is listed before its first stretch, so a routine that calls `StopAllRoutines`
    // straight away stops itself too.
    run->Resume();
    return RoutineHandle(run);
}

RoutineHandle Component::Run(std::function<Routine()> lambda) {
    // A coroutine lambda's captures live in the lambda object, not in its frame. Passing it as a
    // parameter keeps it in the outer coroutine's frame, which lasts until the inner routine is
    // done.
    return Run([](std::function<Routine()> kept) -> Routine { co_await kept(); }(std::move(lambda)));
}

void Component::StopAllRoutines() {
    for (const auto& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::SetActive(bool active) {
    if (hasLayout) return Root().SetActive(active);
    isHidden = !active;
    FollowVisibilityInTree();
}

bool Component::IsActive() const {
    if (isEnding) return false;
    // Qt's `isVisible` already takes hidden ancestors into account, so the parent need not be
    // asked.
    if (hasLayout) return item && static_cast<QQuickItem*>(item.data())->isVisible();
    return !isHidden && (!parent || parent->IsActive());
}

Widget Component::Root() {
    return Widget::Wrap(this, item);
}

void Component::Destroy() {
    if (isEnding || !parent) return;
    // `EndTree` reads `parent`, so it has to run before `Detach` clears it.
    EndTree();
    Engine::Instance().destroyed.push_back(Detach());
}

void Component::KeepAcrossSceneLoads() {
    Component& keeper = Engine::Instance().Persistent();
    if (!parent || parent->parent || parent == &keeper) return;
    keeper.children.push_back(Detach());
    parent = &keeper;
}

QString Component::SceneName() const {
    if (parent) return parent->SceneName();
    for (const auto& scene : Engine::Instance().scenes)
        if (scene.root.get() == this) return scene.name;
    return {};
}

Component& Component::AdoptWithLayout(std::unique_ptr<Component> child, const Widget& container,
                                      const QString& layout) {
    // Set before `Adopt`, because a component that destroys itself in `Awake` already reaches
    // `EndTree`, which reads it.
    child->ownsItem = true;
    return Adopt(std::move(child), Screen::Instance().CreateLayout(layout, container));
}

Component& Component::Adopt(std::unique_ptr<Component> child, QObject* layout) {
    Component& adopted = Attach(std::move(child), layout);
    // A child added while its owner is ending is ended without waking, so neither its `Awake` nor
    // its `OnDestroy` runs; the returned reference stays valid because the owner still holds the
    // child.
    if (isEnding) {
        adopted.EndTree();
    } else {
        adopted.AwakeTree();
        adopted.FollowVisibilityInTree();
    }
    return adopted;
}

Component& Component::Attach(std::unique_ptr<Component> owned, QObject* layout) {
    Component& child = *children.emplace_back(std::move(owned));
    child.parent = this;
    if (auto* root = qobject_cast<QQuickItem*>(layout)) {
        child.item = root;
        child.hasLayout = true;
        // Qt announces the change in the middle of its own walk over the items, which is no time to run hooks.
        QObject::connect(root, &QQuickItem::visibleChanged, root, [changed = Ref(&child)] {
            if (changed) Engine::Instance().visibilityChanges.push_back(changed);
        });
    }
    // Binding a `Child` member attaches that child in turn, so bound children are registered
    // before their owner and get `Start` and `Update` first.
    for (Bindable* member : std::exchange(child.unbound, {})) member->Bind();
    Engine::Instance().components.emplace_back(&child);
    return child;
}

std::unique_ptr<Component> Component::Detach() {
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Component::AwakeTree() {
    for (Component* child : Children()) child->AwakeTree();
    if (isAwake || isEnding) return;
    Guarded([this] { Awake(); });
    // Set after the hook, so that a visibility change during `Awake` cannot bring `OnEnable`
    // forward.
    isAwake = true;
}

void Component::FollowVisibility() {
    for (Component* child : Children())
        if (!child->hasLayout) child->FollowVisibility();
    // If a layout is hidden and shown again before the change is followed, both sides are true and
    // no hook runs.
    if (!isAwake || isEnabled == IsActive()) return;
    isEnabled = !isEnabled;
    Guarded([this] { isEnabled ? OnEnable() : OnDisable(); });
}

void Component::FollowVisibilityInTree() {
    for (Component* child : Children()) child->FollowVisibilityInTree();
    FollowVisibility();
}

void Component::EndTree() {
    if (std::exchange(isEnding, true)) return;

    for (Component* child : Children()) child->EndTree();
    if (std::exchange(isEnabled, false)) Guarded([this] { OnDisable(); });
    if (isAwake) Guarded([this] { OnDestroy(); });
    // Comes after the hooks, so a `Ref` to this component still works in its `OnDisable` and
    // `OnDestroy`; those to its children have expired by then.
    lifetime.reset();
    StopAllRoutines();

    if (auto* root = static_cast<QQuickItem*>(item.data())) {
        // A layout made for this component is deleted with it; until then it only has to be out of sight.
        if (ownsItem) Screen::Instance().Discard(root);
        if (!ownsItem && parent && !parent->isEnding) root->setVisible(false);
    }
}

std::vector<Component*> Component::Children() const {
    std::vector<Component*> result;
    result.reserve(children.size());
    for (const auto& child : children) result.push_back(child.get());
    return result;
}

}  // namespace velmor
