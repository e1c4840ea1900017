/*
 * Shows a vote or a topic in a row, and lets a tap follow whichever was set. A topic with a link
 * opens the web scene; one without opens the detail panel that the rows share.
 */
#include "screens/home/TopicsItemView.h"

#include "screens/home/TopicsDetailItemView.h"
#include "screens/shell/VelmorSceneLoader.h"

namespace velmor {

void TopicsItemView::Initialize(const TTopics& topic, const LazyChild<TopicsDetailItemView>& detailView) {
    topics = topic;
    // Only the address is kept, so the `LazyChild` must outlive the row. `TopicsController` owns
    // both.
    this->detailView = &detailView;
    headline->Initialize(topics);
    SetImageBanner(topics.ImageUrl());
}

void TopicsItemView::Initialize(const TTopicsVote& topicsVote) {
    this->topicsVote = topicsVote;
    headline->Initialize(topicsVote);
    SetImageBanner(topicsVote.ImageUrl());
}

void TopicsItemView::SetImageBanner(const QString& url) {
    bannerImage.SetActive(!url.isEmpty());
    bannerImage.Load(url);
}

void TopicsItemView::TapHandler() {
    // This case must come first and return: in a vote's row `topics` is a default record and
    // `detailView` is null.
    if (topicsVote) {
        topicsVote->Read();
        headline->MarkAsRead();
        return VelmorSceneLoader::LoadVoteScene(false);
    }

    if (topics.link_url.isEmpty())
        ShowTopicsDetailView();
    else
        VelmorSceneLoader::LoadTopicsWebScene(topics.link_url);
    topics.Read();
    headline->MarkAsRead();
}

void TopicsItemView::ShowTopicsDetailView() {
    // The first dereference gives the `LazyChild`, the second the panel that it holds.
    TopicsDetailItemView& detail = **detailView;
    // The list makes its rows anew while the detail stays, so the detail owns what hides it.
    detail.BackButtonCallback = {&detail, [&detail] { HiddenTopicsDetailView(detail); }};
    detail.Show(topics, bannerImage.GetSprite());
}

void TopicsItemView::HiddenTopicsDetailView(TopicsDetailItemView& detail) {
    detail.BackButtonCallback = {};
    detail.SetActive(false);
}

}  // namespace velmor
