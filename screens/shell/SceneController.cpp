/*
 * Moves between scenes and keeps the history that the back operations read. `Push`, `Replace` and
 * `Pop` update the history first and then hand over to `LoadSceneInternal`, which loads at once or
 * starts `ChangeSceneRoutine` behind a fade. That order matters, because `LoadSceneInternal` looks
 * at the history to decide whether the scene becomes the top level one.
 */
#include "screens/shell/SceneController.h"

#include "framework/overlay/FadeController.h"

namespace velmor {
namespace {

struct Navigation {
    QStringList history;
    bool loadedByHistoryBack = false;
    QString topLevelSceneName;
    RoutineHandle change;
};

Navigation& State() {
    return AppWide<Navigation>();
}

bool IsKnown(const QString& name) {
    const bool exists = Engine::Instance().HasScene(name);
    if (!exists) Log::Error("The scene {0} does not exist", name);
    return exists;
}

/// A change outlives the screen that asked for it, so that nothing can cut it off with the screen covered.
void StartChange(Routine routine) {
    State().change = Engine::Instance().Persistent().Run(std::move(routine));
}

}  // namespace

const QStringList& SceneController::SceneHistory() {
    return State().history;
}

void SceneController::SetSceneHistory(const QStringList& history) {
    State().history = history;
}

bool SceneController::LoadedByHistoryBack() {
    return State().loadedByHistoryBack;
}

QString SceneController::TopLevelSceneName() {
    return State().topLevelSceneName;
}

void SceneController::Push(const QString& name, Fade fade) {
    if (!IsKnown(name)) return;
    const QString active = Engine::Instance().ActiveSceneName();
    State().history << active;
    State().loadedByHistoryBack = false;
    if (name != active) LoadSceneInternal(name, fade);
}

void SceneController::Replace(const QString& name, Fade fade) {
    if (!IsKnown(name)) return;
    ClearSceneHistory();
    State().loadedByHistoryBack = false;
    if (name != Engine::Instance().ActiveSceneName()) LoadSceneInternal(name, fade);
}

// Entry `index` is the target, and it leaves the history together with everything after it. With
// [A, B, C], index 1 loads B and leaves [A]. An empty history gives index -1, as does a name that
// `lastIndexOf` cannot find, and both stop at the range check.
void SceneController::Pop(qsizetype index, Fade fade) {
    if (index < 0 || index >= SceneHistory().size()) return;
    // This has to be a copy, since the resize below removes the entry.
    const QString name = SceneHistory()[index];
    State().history.resize(index);
    State().loadedByHistoryBack = true;
    if (fade == Fade::None || name != Engine::Instance().ActiveSceneName()) LoadSceneInternal(name, fade);
}

void SceneController::RelayScene(const QString& name) {
    if (IsKnown(name)) StartChange(ChangeSceneRoutine(name, Fade::Out));
}

void SceneController::Reload(Fade fade) {
    const Engine& engine = Engine::Instance();
    // With an additive scene open the change bypasses `LoadSceneInternal`, so the top level name
    // stays as it is even when the history is empty.
    if (engine.SceneCount() > 1)
        StartChange(ChangeSceneRoutine(engine.ActiveSceneName(), fade, true));
    else
        LoadSceneInternal(engine.ActiveSceneName(), fade);
}

void SceneController::LoadSceneInternal(const QString& sceneName, Fade fade) {
    // `Pop`, `Reload` and the load that skips the history arrive here without a check of their
    // own.
    if (!IsKnown(sceneName)) return;
    if (!ExistsHistory()) State().topLevelSceneName = sceneName;
    if (fade == Fade::None)
        Engine::Instance().LoadScene(sceneName);
    else
        StartChange(ChangeSceneRoutine(sceneName, fade));
}

Routine SceneController::ChangeSceneRoutine(QString name, Fade fade, bool isAdditive) {
    auto& fader = FadeController::Instance();
    // `FadeOut` is asked again until it returns true. Only then does the wait below apply to this
    // fade, so the load happens behind a covered screen.
    co_await Until([&] { return fader.FadeOut(BaseConfig::FadeTime, BaseConfig::FadeColor); });
    co_await While([&] { return fader.IsProcessing(); });

    if (isAdditive)
        Engine::Instance().LoadSceneAdditive(name);
    else
        Engine::Instance().LoadScene(name);
    if (fade == Fade::OutAndIn) FadeSceneIn();
}

bool SceneController::IsTransitionProcessing() {
    // The running change also counts while it still waits for its fade to be accepted. The pending
    // check catches loads without a fade, which start no routine.
    return FadeController::CurrentState() == FadeController::EFadeState::Process || State().change.IsRunning() ||
           Engine::Instance().IsSceneChangePending();
}

void SceneController::FadeSceneIn(float time) {
    FadeController::Instance().FadeIn(time);
}

void SceneController::FadeSceneOut(float time) {
    FadeController::Instance().FadeOut(time, BaseConfig::FadeColor);
}

}  // namespace velmor
