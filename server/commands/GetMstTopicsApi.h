#pragma once

#include "model/records/TTopics.h"
#include "model/records/TTopicsVote.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetMstTopicsData {
    OptionalList<TTopics> topics;
    std::optional<TTopicsVote> vote;
    VELMOR_FIELDS(topics, vote)
};

/// Refreshes the news and the vote banner, keeping their read marks.
class GetMstTopicsApi : public MasterApiBase<GetMstTopicsData> {
public:
    GetMstTopicsApi();
};

}  // namespace velmor
