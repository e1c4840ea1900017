#pragma once

#include "platform/engine/widgets/Text.h"
#include "platform/engine/widgets/WebView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// A page of the official site, inside the app.
class MenuWebViewController : public VelmorSceneController<MenuWebViewController> {
    void Awake() override { WebView::CleanCache(); }
    void OnEnable() override;

    WebView webView{this, "webView"};
    Text navigatinoTitle{this, "titleText"};
};

}  // namespace velmor
