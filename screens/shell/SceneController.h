#pragma once

#include "framework/config/BaseConfig.h"
#include "platform/engine/Component.h"
#include "screens/shell/SceneData.h"

namespace velmor {

/// The moves between screens and the one history of the process. Screens open each other through `VelmorSceneLoader`.
///
/// An operation without a suffix fades out, loads and fades in. "WithoutFadeIn" leaves the new screen covered until it
/// calls `FadeSceneIn`, and "WithoutFade" switches at once. A scene that does not exist is logged and changes nothing.
class SceneController : public Component, public SceneData {
public:
    /// The screens to return to, the oldest first.
    static const QStringList& SceneHistory();
    static bool ExistsHistory() { return !SceneHistory().isEmpty(); }
    /// The screen that this one was opened from; empty when there is none.
    static QString FirstSceneInHistory() { return ExistsHistory() ? SceneHistory().back() : QString(); }
    static void ClearSceneHistory() { SetSceneHistory({}); }
    static void SetSceneHistory(const QStringList& history);
    static bool LoadedByHistoryBack();
    /// The latest scene that was loaded with an empty history.
    static QString TopLevelSceneName();

    // These put the active scene on the history, also when it is the one asked for and nothing loads.
    static void LoadSceneHistory(const QString& name) { Push(name, Fade::OutAndIn); }
    static void LoadSceneHistoryWithoutFadeIn(const QString& name) { Push(name, Fade::Out); }
    static void LoadSceneHistoryWithoutFade(const QString& name) { Push(name, Fade::None); }

    // These empty the history.
    static void LoadScene(const QString& name) { Replace(name, Fade::OutAndIn); }
    static void LoadSceneWithoutFadeIn(const QString& name) { Replace(name, Fade::Out); }
    static void LoadSceneWithoutFade(const QString& name) { Replace(name, Fade::None); }

    // These leave the history alone. An additive scene is reloaded over the one beneath.
    static void LoadSceneSkipHistoryWithoutFadeIn(const QString& name) { LoadSceneInternal(name, Fade::Out); }
    static void RelayScene(const QString& name);
    static void ReloadScene() { Reload(Fade::OutAndIn); }
    static void ReloadSceneWithoutFadeIn() { Reload(Fade::Out); }

    // These do nothing when the history is empty.
    static void HistoryBack() { Pop(SceneHistory().size() - 1, Fade::OutAndIn); }
    static void HistoryBackWithoutFadeIn() { Pop(SceneHistory().size() - 1, Fade::Out); }
    static void HistoryBackWithoutFade() { Pop(SceneHistory().size() - 1, Fade::None); }
    /// Back to the latest entry of that name, if there is one.
    static void HistoryBackWithoutFade(const QString& backSceneName) {
        Pop(SceneHistory().lastIndexOf(backSceneName), Fade::None);
    }
    static void HistoryBackRootWithoutFadeIn() { Pop(0, Fade::None); }

    /// Whether a fade runs, or a scene is about to be loaded.
    static bool IsTransitionProcessing();
    static void FadeSceneIn(float time = BaseConfig::FadeTime);
    static void FadeSceneOut(float time = BaseConfig::FadeTime);

private:
    enum class Fade { None, Out, OutAndIn };

    static void Push(const QString& name, Fade fade);
    static void Replace(const QString& name, Fade fade);
    static void Pop(qsizetype index, Fade fade);
    static void Reload(Fade fade);
    /// A load with an empty history makes its scene the top level one; a relay does not come this way.
    static void LoadSceneInternal(const QString& sceneName, Fade fade);
    static Routine ChangeSceneRoutine(QString name, Fade fade, bool isAdditive = false);
};

}  // namespace velmor
