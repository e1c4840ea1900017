#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/Text.h"
#include "platform/engine/widgets/WebView.h"

namespace velmor {

/// One web page over the screen, under a title.
class MenuWebViewPopup : public PopupBase<MenuWebViewPopup> {
public:
    void Initialize(const QString& address, const QString& title);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine LoadPage();

    WebView webView{this, "webView"};
    Text headerTitle{this, "titleText"};
    QString url;
    RoutineHandle loading;
};

}  // namespace velmor
