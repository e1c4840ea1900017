/*
 * Selects stored topics by type and validity, and stores the read mark. Look-ups hand out copies,
 * so a mark has to be written back to reach the table.
 */
#include "model/records/TTopics.h"

#include "framework/text/StringExtension.h"
#include "model/ServerTime.h"
#include "platform/core/Log.h"

namespace velmor {

std::vector<TTopics> TTopics::FindAllByType(TopicsType type) {
    std::vector<TTopics> topics;
    for (const TTopics& topic : GetAll()) {
        // A topic of another type is dropped silently; only one that fails the validity check is
        // logged.
        if (type != TopicsType::All && topic.type != type) continue;
        if (topic.IsValidTopics())
            topics.push_back(topic);
        else
            Log::Info("Not covered topics. title:{0}\n{1} - {2}", topic.title, topic.start_at, topic.end_at);
    }
    return topics;
}

bool TTopics::IsValidTopics() const {
    return (start_at == 0 || ServerTime::IsStarted(RecordFormat::LocalTime(start_at))) &&
           (end_at == 0 || ServerTime::IsEnded(RecordFormat::LocalTime(end_at)));
}

void TTopics::Read() {
    isAlreadyRead = true;
    // Appends the topic if its id is no longer stored.
    ReplaceById(*this);
}

QString TTopics::Content() const {
    return ApplyLineFeed(content);
}

}  // namespace velmor
