#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/master/MVote.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"
#include "server/commands/GetVoteRankListApi.h"

namespace velmor {

/// One candidate's place in the vote ranking.
class VoteRankingView : public Component {
public:
    void Initialize(int rank, const VoteRankData& record, Callback<const MVote&> selected);

private:
    Image rankImage{this, "rankImage"};
    Text rankText{this, "rankText"};
    Text candidateName{this, "candidateName"};
    RemoteImage logoImage{this, "logoImage"};
    Text numberText{this, "numberText"};
};

}  // namespace velmor
