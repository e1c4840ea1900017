#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/ScrollView.h"
#include "screens/home/TopicsHeadlineView.h"

namespace velmor {

/// The text of a topic without a page of its own, over the list. The arrow and the back key return to the list.
class TopicsDetailItemView : public Component {
public:
    /// `banner` may be none.
    void Show(const TTopics& topics, const Sprite& banner);

    /// What the arrow and the back key do: the row that opened the detail hides it.
    Callback<> BackButtonCallback;

private:
    bool OnBackKey() override;
    void BackButtonHandler() { BackButtonCallback(); }

    Button backButton{this, "backButton", &TopicsDetailItemView::BackButtonHandler};
    ScrollView contents{this, "contents"};
    Image bannerImage{this, "bannerImage"};
    Child<TopicsHeadlineView> headline{this, "headline"};
    Text detailField{this, "detailField"};
};

}  // namespace velmor
