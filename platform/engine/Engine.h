#pragma once

#include <deque>
#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace velmor {

/// The frame loop and the loaded scenes. Loads and unloads take effect after the frame's running code has returned.
class Engine {
public:
    static Engine& Instance();

    Engine();
    ~Engine();

    /// Names a scene: the layout of that name (or `layout`), driven by a `Controller`.
    template <class Controller>
    void RegisterScene(const QString& name, const QString& layout = {}) {
        sceneTypes[name] = {layout.isEmpty() ? name : layout, [] { return std::make_unique<Controller>(); }};
    }
    bool HasScene(const QString& name) const { return sceneTypes.contains(name); }
    QStringList SceneNames() const;

    /// Replaces every loaded scene and the scene services. An unknown name is logged, changes nothing and gives false.
    bool LoadScene(const QString& name);
    /// Loads a scene over the others and makes it the active one; one that is loaded already is loaded afresh.
    bool LoadSceneAdditive(const QString& name);
    /// Unloads one of several scenes; the topmost one left becomes active.
    void UnloadScene(const QString& name);

    QString ActiveSceneName() const { return scenes.empty() ? QString() : scenes.back().name; }
    /// The loaded scenes, the lowest first.
    QStringList LoadedScenes() const;
    int SceneCount() const { return static_cast<int>(scenes.size()); }
    bool IsSceneChangePending() const { return !sceneChanges.empty(); }

    /// The owner of services that end with the next single load. They outlive an additive scene, so closing one never
    /// cuts off the work of a scene that stays.
    Component& SceneServices() { return *sceneServices; }
    /// The owner of what is kept across loads.
    Component& Persistent() { return *persistent; }

    /// The newest live component of type `T`, shown or not.
    template <class T>
    T* Find() const {
        for (auto each = components.rbegin(); each != components.rend(); ++each)
            if (T* found = dynamic_cast<T*>(each->Get())) return found;
        return nullptr;
    }

    /// Every live component of type `T`, the oldest first.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& each : components)
            if (T* found = dynamic_cast<T*>(each.Get())) all.push_back(found);
        return all;
    }

    /// One frame: the back key, starts, updates, routines, late updates, end-of-frame routines, scene changes.
    void Step(double seconds);
    /// Has the next frame offer the back key to the components.
    void PressBackKey() { isBackKeyPressed = true; }
    /// Destroys every component while the services that they use are still there.
    void Shutdown();

    /// Raised once the scene's components are enabled, before they start.
    Event<QString> sceneLoaded;
    /// Raised after the active scene has changed.
    Event<QString> sceneUnloaded;

private:
    friend Component;
    friend Widget;

    struct SceneType {
        QString layout;
        std::function<std::unique_ptr<Component>()> makeController;
    };
    struct Scene {
        QString name;
        std::unique_ptr<Component> root;
    };

    static std::unique_ptr<Component> MakeRoot();
    bool Request(const QString& name, std::function<void()> change);
    void Open(const QString& name);
    void Close(const QString& name);
    void Retire(std::unique_ptr<Component> root);
    void RetireScene(std::unique_ptr<Component> root);
    void FollowVisibilityChanges();
    void StartNewComponents();
    void ForEachEnabled(void (Component::*hook)());
    void StepRoutines(Wait::Phase phase);
    static bool OfferBackKey(Component& component);

    std::map<QString, SceneType> sceneTypes;
    std::vector<Scene> scenes;
    std::unique_ptr<Component> sceneServices = MakeRoot();
    std::unique_ptr<Component> persistent = MakeRoot();
    std::deque<std::function<void()>> sceneChanges;

    std::vector<Ref<Component>> components;
    std::deque<Ref<Component>> visibilityChanges;
    std::vector<std::shared_ptr<detail::RoutineRun>> routines;
    std::vector<std::unique_ptr<Component>> destroyed;
    /// Scenes closed in the last frame. Their layouts are out of sight already; freeing them waits for the next frame,
    /// so that the frame that first shows a new scene does not also pay for taking the old one apart.
    std::vector<std::unique_ptr<Component>> closedScenes;
    bool isBackKeyPressed = false;
};

}  // namespace velmor
