#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/WebView.h"

namespace velmor {

/// The terms of use in a web view. However the player closes them, the question whether they agree follows.
class TermsPopup : public PopupBase<TermsPopup> {
public:
    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override { webView.Hide(); }

    WebView webView{this, "webView"};
    Button continueButton{this, "continueButton", &TermsPopup::Close};
};

}  // namespace velmor
