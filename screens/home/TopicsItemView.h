#pragma once

#include "framework/loaders/RemoteImage.h"
#include "platform/engine/Child.h"
#include "platform/engine/LazyChild.h"
#include "platform/engine/widgets/Button.h"
#include "screens/home/TopicsHeadlineView.h"

namespace velmor {

class TopicsDetailItemView;

/// One row of the news, with a banner when it has one. A tap marks it as read and opens it. Each row is initialised
/// once.
class TopicsItemView : public Component {
public:
    /// A topic opens its page, or else `detailView`, which the screen makes when first needed.
    void Initialize(const TTopics& topic, const LazyChild<TopicsDetailItemView>& detailView);
    /// A vote's banner opens the vote.
    void Initialize(const TTopicsVote& topicsVote);

private:
    void SetImageBanner(const QString& url);
    void TapHandler();
    void ShowTopicsDetailView();
    static void HiddenTopicsDetailView(TopicsDetailItemView& detail);

    Button rowButton{this, "rowButton", &TopicsItemView::TapHandler};
    Child<TopicsHeadlineView> headline{this, "headline"};
    RemoteImage bannerImage{this, "bannerImage"};
    /// What the row shows: a vote's banner, or else a topic.
    std::optional<TTopicsVote> topicsVote;
    TTopics topics;
    const LazyChild<TopicsDetailItemView>* detailView = nullptr;
};

}  // namespace velmor
