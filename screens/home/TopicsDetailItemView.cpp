/*
 * Fills the detail panel with one topic and shows it from the top of its text. The back key takes
 * the same way out as the arrow, through `BackButtonCallback`.
 */
#include "screens/home/TopicsDetailItemView.h"

namespace velmor {

void TopicsDetailItemView::Show(const TTopics& topics, const Sprite& banner) {
    headline->Initialize(topics);
    detailField.SetText(topics.content);
    bannerImage.SetSprite(banner);
    SetActive(true);
    contents.ScrollToTop();
}

bool TopicsDetailItemView::OnBackKey() {
    BackButtonHandler();
    return true;
}

}  // namespace velmor
