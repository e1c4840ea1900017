#pragma once

#include "platform/engine/Child.h"
#include "screens/shell/VelmorSceneController.h"
#include "screens/vote/VoteConfirmPopup.h"
#include "screens/vote/VoteDetailPopup.h"

namespace velmor {

/// What the screens that lead to a vote share: the votes held, and the two pop-ups. Their layout is a `VoteBallotPage`.
class VoteBallotControllerBase : public VelmorSceneControllerBase {
public:
    /// The scene data that names the vote to take part in.
    static constexpr const char* VoteIdKey = "vote_id";

protected:
    void Start() override;
    void ShowCandidate(const MVote& candidate);

private:
    void ShowVotesHeld();
    void OnVoteComplete();

    Text voteNumberText{this, "voteNumberText"};
    Child<VoteDetailPopup> detailPopup{this, "detailPopup"};
    Child<VoteConfirmPopup> confirmPopup{this, "confirmPopup"};
};

/// Base of the controller `T` of such a scene.
template <class T>
using VoteBallotController = SingletonBehavior<T, VoteBallotControllerBase>;

}  // namespace velmor
