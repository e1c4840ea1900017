#include "screens/home/TopicsItemView.h"

#include "screens/home/TopicsDetailItemView.h"
#include "screens/shell/VelmorSceneLoader.h"

namespace velmor {

void TopicsItemView::Initialize(const TTopics& topic, const LazyChild<TopicsDetailItemView>& detailView) {
    topics = topic;
    headline->Initialize(topics);
    SetImageBanner(topics.ImageUrl());
    rowButton.AddListener({this, [this, &detailView] { OpenTopic(detailView); }});
}

void TopicsItemView::Initialize(const TTopicsVote& topicsVote) {
    headline->Initialize(topicsVote);
    SetImageBanner(topicsVote.ImageUrl());
    rowButton.AddListener({this, [this, topicsVote] { OpenVote(topicsVote); }});
}

void TopicsItemView::SetImageBanner(const QString& url) {
    bannerImage.SetActive(!url.isEmpty());
    bannerImage.Load(url);
}

void TopicsItemView::OpenTopic(const LazyChild<TopicsDetailItemView>& detailView) {
    if (topics.link_url.isEmpty())
        detailView->Show(topics, bannerImage.GetSprite());
    else
        VelmorSceneLoader::LoadTopicsWebScene(topics.link_url);
    topics.Read();
    headline->MarkAsRead();
}

void TopicsItemView::OpenVote(TTopicsVote topicsVote) {
    topicsVote.Read();
    headline->MarkAsRead();
    VelmorSceneLoader::LoadVoteScene(false);
}

}  // namespace velmor
