/*
 * Stores topics and the vote banner from one answer, each with its own timestamp, after carrying
 * over the local read marks.
 */
#include "server/commands/GetMstTopicsApi.h"

#include "model/ServerTime.h"

namespace velmor {
namespace {

template <class Row>
void KeepReadMark(Row& received) {
    // Has to run before ReplaceAll, while the old row can still be found. A row with an unknown id
    // keeps its received value.
    if (const auto stored = Row::FindById(received.id)) received.isAlreadyRead = stored->isAlreadyRead;
}

void Store(GetMstTopicsData& data) {
    if (!data.topics.IsAbsent()) {
        for (auto& topic : data.topics) KeepReadMark(topic);
        TTopics::ReplaceAll(data.topics);
        TTopics::SetTimestamp(ServerTime::UnixTime());
    }

    if (data.vote) {
        KeepReadMark(*data.vote);
        TTopicsVote::ReplaceAll(*data.vote);
    } else {
        // Unlike absent topics, which leave the stored ones alone, an absent vote removes the
        // banner.
        TTopicsVote::Clear();
    }
    TTopicsVote::SetTimestamp(ServerTime::UnixTime());
}

}  // namespace

GetMstTopicsApi::GetMstTopicsApi() : MasterApiBase("GetMstTopics", TTopics::GetTimestamp()) {
    OnNewData(Store);
}

}  // namespace velmor
