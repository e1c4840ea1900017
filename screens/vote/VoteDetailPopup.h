#pragma once

#include "framework/loaders/RemoteImage.h"
#include "framework/popup/PopupBase.h"
#include "model/master/MVote.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// A candidate with its votes so far, and the way to vote for it while that is possible.
class VoteDetailPopup : public PopupBase<VoteDetailPopup> {
public:
    void Initialize(quint64 voteId, const MVote& vote, Callback<int> voteCompleteCallback);

private:
    void OnDisable() override { image.Clear(); }

    bool IsValidVote() const;
    void VoteConfirmButtonHandler();

    Text condidateNameText{this, "titleField"};
    RemoteImage image{this, "image"};
    Text detailText{this, "detailText"};
    Text voteNumberText{this, "cumulativeVotes"};
    Button voteButton{this, "voteButton", &VoteDetailPopup::VoteConfirmButtonHandler};
    MVote vote;
    quint64 voteId = 0;
    Callback<int> voteCompleteCallback;
};

}  // namespace velmor
