/*
 * Handles the back key and the preload for all screens. A key press passes from `OnBackKey` to
 * `DoDeviceBackButtonProcess` and, if there is a history, to `BackButtonHandler`; a screen can
 * override the last two.
 */
#include "screens/shell/VelmorSceneController.h"

#include "framework/loaders/VelmorResourceLoader.h"
#include "framework/overlay/LoadingView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "screens/shell/StandardDialogs.h"

namespace velmor {

void VelmorSceneControllerBase::Start() {
    Screen::Instance().SetMultiTouchEnabled(false);
}

bool VelmorSceneControllerBase::OnBackKey() {
    Log::Info("Device Back Button Handler.");
    if (!LoadingView::IsShown() && !PopupManager::ExistOpenedPopup() && !IsTransitionProcessing())
        DoDeviceBackButtonProcess();
    // The result is true even when the press was ignored.
    return true;
}

void VelmorSceneControllerBase::DoDeviceBackButtonProcess() {
    Log::Info("do device backbutton process. sceneName: {0}, activeSceneName: {1}, historyCount: {2}", SceneName(),
              Engine::Instance().ActiveSceneName(), SceneHistory().size());
    if (ExistsHistory())
        BackButtonHandler();
    else
        Application::Quit();
}

void VelmorSceneControllerBase::BackButtonHandler() {
    const Engine& engine = Engine::Instance();
    if (engine.SceneCount() < 2)
        VelmorSceneLoader::LoadHistoryBackScene();
    else
        VelmorSceneLoader::UnloadScene(engine.ActiveSceneName());
}

Routine VelmorSceneControllerBase::PreloadResource() {
    // Retry needs no handler of its own: once the box is answered, `Insist` ends and the loop
    // condition starts the preload again.
    while ((co_await VelmorResourceLoader::Preload())->isError)
        co_await StandardDialogs::Insist(&StandardDialogs::ShowResourceDownloadError);
}

}  // namespace velmor
