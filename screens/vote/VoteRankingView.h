/*
 * Adds a candidate's name, picture and number of votes to the common ranking row;
 * VoteRankingController creates one per record and supplies the callback for a selection.
 */
#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/master/MVote.h"
#include "screens/ranking/rows/RankingRow.h"
#include "server/commands/GetVoteRankListApi.h"

namespace velmor {

/// One candidate's place in the vote ranking.
class VoteRankingView : public RankingRow {
public:
    void Initialize(int rank, const VoteRankData& record, Callback<const MVote&> selected);

private:
    Text candidateName{this, "candidateName"};
    RemoteImage logoImage{this, "logoImage"};
    Text numberText{this, "numberText"};
};

}  // namespace velmor
