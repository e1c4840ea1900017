#pragma once

#include "platform/engine/widgets/WebView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The page of a topic, over the news.
class TopicsWebController : public VelmorSceneController<TopicsWebController> {
    void Awake() override;
    void OnEnable() override;

    WebView webView{this, "webView"};
};

}  // namespace velmor
