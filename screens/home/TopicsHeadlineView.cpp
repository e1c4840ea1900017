/*
 * Fills the headline from a topic or from a vote; both share `Draw` for the title, the date and
 * the "new" mark.
 */
#include "screens/home/TopicsHeadlineView.h"

namespace velmor {

void TopicsHeadlineView::Initialize(const TTopics& topics) {
    Draw(topics.title, topics.LocalDateTime(), topics.isAlreadyRead);
    tagField.SetText(topics.category);
    // The number of the type picks the key, so the keys must stay in the order of the `TopicsType`
    // values.
    categoryText.SetText(RecordFormat::LocalizeNth(
        static_cast<int>(topics.type), {"topics_update", "topics_news", "topics_future", "topics_maintenanceAndBug"}));
}

void TopicsHeadlineView::Initialize(const TTopicsVote& topicsVote) {
    // The tag and category fields are not touched for a vote.
    Draw(topicsVote.name, topicsVote.LocalDateTime(), topicsVote.isAlreadyRead);
}

void TopicsHeadlineView::Draw(const QString& title, const QDateTime& date, bool isAlreadyRead) {
    titleField.SetText(title);
    dateField.SetText(date.toString("yyyy/MM/dd"));
    newImage.SetActive(!isAlreadyRead);
}

}  // namespace velmor
