/*
 * Wires callbacks from the lower layers to the screens and model above them, then opens the first
 * scene; `Assemble` goes first, because `Start` loads a scene by its registered name.
 */
#include "app/App.h"

#include "app/Scenes.h"
#include "framework/audio/AudioController.h"
#include "framework/config/BaseConfig.h"
#include "framework/text/Localize.h"
#include "model/PushNotificationController.h"
#include "platform/engine/LayoutTexts.h"
#include "platform/engine/Screen.h"
#include "screens/shell/ApplicationController.h"
#include "server/Api.h"
#include "server/PushSetting.h"

namespace velmor::App {

void Assemble() {
    RegisterScenes(Engine::Instance());
    AppWide<LayoutTexts>().lookUp = &Localize;
    PushSetting::OnStored(&PushNotificationController::SetAllSubscriptionStatus);
    Api::OnMasterDataUpdated([](Routine refresh) { ApplicationController::Instance().Run(std::move(refresh)); });
    Screen::Instance().tapped.Subscribe([] { AudioController::Instance().PlaySeSimultaneous("result"); });
}

void Start() {
    // Added before the first scene is loaded, so that the controller is already in place when that
    // scene starts.
    Engine::Instance().Persistent().Add<PushNotificationController>();
    Engine::Instance().LoadScene(BaseConfig::StartSceneName);
}

}  // namespace velmor::App
