/*
 * Runs the frame loop and owns the scenes, the services and the lists of components and routines,
 * which `Component` fills. Requests to load or unload are queued and carried out late in `Step`,
 * after updates and routines, so a scene is not taken apart under its running code. Closing has
 * two stages: `EndTree` runs the hooks at once, and the memory waits in `destroyed` or
 * `closedScenes`.
 */
#include "platform/engine/Engine.h"

#include "platform/core/AppWide.h"
#include "platform/core/Clock.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Screen.h"

namespace velmor {

Engine& Engine::Instance() {
    return AppWide<Engine>();
}

Engine::Engine() = default;
Engine::~Engine() = default;

QStringList Engine::SceneNames() const {
    QStringList names;
    for (const auto& [name, type] : sceneTypes) names << name;
    return names;
}

QStringList Engine::LoadedScenes() const {
    QStringList names;
    for (const auto& scene : scenes) names << scene.name;
    return names;
}

bool Engine::LoadScene(const QString& name) {
    return Request(name, [this, name] {
        const QStringList closing = LoadedScenes();
        for (; !scenes.empty(); scenes.pop_back()) RetireScene(std::move(scenes.back().root));
        // The scenes have ended by now, so their hooks could still use the services. The new root
        // is in place before the old one ends, so a service added meanwhile lands in the new root.
        Retire(std::exchange(sceneServices, MakeRoot()));
        for (const auto& closed : closing) sceneUnloaded(closed);
        Open(name);
    });
}

bool Engine::LoadSceneAdditive(const QString& name) {
    return Request(name, [this, name] {
        // With scenes A and B loaded, loading A again gives B, A, and `sceneUnloaded` is not
        // raised for the old A.
        Close(name);
        Open(name);
    });
}

void Engine::UnloadScene(const QString& name) {
    sceneChanges.emplace_back([this, name] {
        // Checked when the change runs, not when it is asked for: with two scenes loaded and both
        // unloads queued, the first leaves one scene and the second does nothing.
        if (SceneCount() < 2 || !LoadedScenes().contains(name)) return;
        Close(name);
        sceneUnloaded(name);
    });
}

bool Engine::Request(const QString& name, std::function<void()> change) {
    if (!HasScene(name)) {
        Log::Error("The scene {0} does not exist", name);
        return false;
    }
    sceneChanges.push_back(std::move(change));
    return true;
}

void Engine::Open(const QString& name) {
    const SceneType& type = sceneTypes.at(name);
    // Listed before its controller is made, so `ActiveSceneName` and `SceneName` already give this
    // scene during `Awake`.
    scenes.push_back({name, MakeRoot()});
    scenes.back().root->AdoptWithLayout(type.makeController(), Screen::Instance().SceneLayer(), type.layout);
    sceneLoaded(name);
    StartNewComponents();
}

void Engine::Close(const QString& name) {
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    if (scene == scenes.end()) return;
    auto root = std::move(scene->root);
    scenes.erase(scene);
    RetireScene(std::move(root));
}

std::unique_ptr<Component> Engine::MakeRoot() {
    auto root = std::make_unique<Component>();
    // A root skips `Attach` and `AwakeTree`, so its flags are set by hand; `OfferBackKey` would
    // otherwise stop at it.
    root->isAwake = root->isEnabled = true;
    return root;
}

void Engine::Retire(std::unique_ptr<Component> root) {
    root->EndTree();
    destroyed.push_back(std::move(root));
}

void Engine::RetireScene(std::unique_ptr<Component> root) {
    root->EndTree();
    closedScenes.push_back(std::move(root));
}

void Engine::Step(double seconds) {
    std::exchange(closedScenes, {}).clear();
    Clock::AdvanceFrame(seconds);
    FollowVisibilityChanges();
    StartNewComponents();

    // A key press is used up even when a pending scene change keeps it from being offered.
    if (std::exchange(isBackKeyPressed, false) && !IsSceneChangePending())
        Guarded([this] { return OfferBackKey(*persistent) || (!scenes.empty() && OfferBackKey(*scenes.back().root)); });

    ForEachEnabled(&Component::Update);
    StepRoutines(Wait::Phase::Frame);
    ForEachEnabled(&Component::LateUpdate);
    StepRoutines(Wait::Phase::EndOfFrame);

    // What a new scene asks for while it starts waits for the next frame.
    for (const auto& change : std::exchange(sceneChanges, {})) Guarded(change);
    // Components made during this frame's updates start here and get their first `Update` in the
    // next frame.
    StartNewComponents();

    // Dead entries go here, outside the walks by index, where a removal would shift the rest and
    // make a walk skip one.
    std::erase_if(components, [](const auto& component) { return !component; });
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
    std::exchange(destroyed, {}).clear();
}

void Engine::Shutdown() {
    for (; !scenes.empty(); scenes.pop_back()) Retire(std::move(scenes.back().root));
    // Ending one component may call a service into being.
    while (!sceneServices->children.empty() || !persistent->children.empty()) {
        Retire(std::exchange(sceneServices, MakeRoot()));
        Retire(std::exchange(persistent, MakeRoot()));
    }
    sceneChanges.clear();
    routines.clear();
    std::exchange(destroyed, {}).clear();
    std::exchange(closedScenes, {}).clear();
}

void Engine::FollowVisibilityChanges() {
    while (!visibilityChanges.empty()) {
        const auto component = std::move(visibilityChanges.front());
        // Taken off the queue before the hooks run; changes that these add join the end and are
        // followed in the same call.
        visibilityChanges.pop_front();
        if (component) component->FollowVisibility();
    }
}

// Hooks and routines add to these lists while they are walked, hence the indexes.

void Engine::StartNewComponents() {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        // The size is read anew on each turn, so a component made in a `Start` is started in the
        // same pass; the flag is set first, so no component starts twice.
        if (component && component->isEnabled && !std::exchange(component->isStarted, true))
            Guarded([component] { component->Start(); });
    }
}

void Engine::ForEachEnabled(void (Component::*hook)()) {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component && component->isEnabled && component->isStarted) Guarded([=] { (component->*hook)(); });
    }
}

void Engine::StepRoutines(Wait::Phase phase) {
    // The count is fixed beforehand because `Launch` has already run a new routine's first
    // stretch: with three routines listed, a fourth launched by the second is not stepped in this
    // pass.
    for (size_t i = 0, count = routines.size(); i < count; ++i) Guarded([&] { routines[i]->Step(phase); });
}

bool Engine::OfferBackKey(Component& component) {
    if (!component.isEnabled) return false;
    const auto children = component.Children();
    // The child added last is asked first, and a disabled one keeps the key from everything inside
    // it.
    return std::any_of(children.rbegin(), children.rend(), [](Component* child) { return OfferBackKey(*child); }) ||
           component.OnBackKey();
}

}  // namespace velmor
