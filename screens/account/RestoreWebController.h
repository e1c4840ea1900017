#pragma once

#include "screens/account/WebViewWithCookieClear.h"
#include "server/commands/GetAccountHandoverTokenApi.h"

namespace velmor {

/// Brings an account to this phone through its maker account's login. It lies over the start screen.
class RestoreWebController : public WebViewWithCookieClear<RestoreWebController> {
    void Start() override;
    void DoDeviceBackButtonProcess() override;

    Routine RequestToken();
    void ShowWebView(const QString& token);
    Routine CompleteMigrate(QString text);
    void Unload() { VelmorSceneLoader::UnloadScene(SceneName()); }

    GetAccountHandoverTokenData handoverData;
    bool isCompleting = false;
};

}  // namespace velmor
