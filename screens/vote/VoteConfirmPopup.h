#pragma once

#include "framework/popup/PopupBase.h"
#include "model/master/MVote.h"
#include "platform/engine/Child.h"
#include "platform/engine/widgets/Text.h"
#include "screens/vote/VoteConfirmPicker.h"

namespace velmor {

/// Asks how many votes go to a candidate, and casts them.
class VoteConfirmPopup : public PopupBase<VoteConfirmPopup> {
public:
    /// `voteCompleteCallback` gets the number of votes cast, once the stored votes held have gone down by it.
    void Initialize(quint64 voteId, const MVote& vote, Callback<int> voteCompleteCallback);

private:
    void SelectRow(int index);
    void VoteButtonHandler();
    Routine CastVotes(int count);

    Child<VoteConfirmPicker> picker{this, "picker"};
    Text candidateName{this, "candidateName"};
    Text beforeNumberText{this, "votesHeld.before"};
    Text afterNumberText{this, "votesHeld.after"};
    Button voteButton{this, "rightButton", &VoteConfirmPopup::VoteButtonHandler};
    Button cancelButton{this, "leftButton", &VoteConfirmPopup::Close};
    MVote vote;
    quint64 voteId = 0;
    int selectedCount = 1;
    Callback<int> voteCompleteCallback;
    RoutineHandle voting;
};

}  // namespace velmor
