#pragma once

#include "model/records/TTopics.h"
#include "model/records/TTopicsVote.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The category, tag, date, title and "new" mark of a piece of news, in its row and above its text.
class TopicsHeadlineView : public Component {
public:
    void Initialize(const TTopics& topics);
    void Initialize(const TTopicsVote& topicsVote);
    void MarkAsRead() { newImage.SetActive(false); }

private:
    void Draw(const QString& title, const QDateTime& date, bool isAlreadyRead);

    Text tagField{this, "tagField"};
    Text dateField{this, "dateField"};
    Text titleField{this, "titleField"};
    Text categoryText{this, "categoryText"};
    Widget newImage{this, "newImage"};
};

}  // namespace velmor
