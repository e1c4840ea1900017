/*
 * Draws one history entry, a row that VoteHistoryController adds, with its reason, number of votes
 * and local time.
 */
#pragma once

#include "framework/text/Localize.h"
#include "platform/engine/widgets/Text.h"
#include "server/commands/GetVoteHistoryApi.h"

namespace velmor {

/// One occasion on which the player was given votes.
class VoteHistoryView : public Component {
public:
    void Initialize(const VoteHistoryData& historyData) {
        // Every type other than Todays is labelled as votes from game play.
        const bool isDaily = historyData.type == VoteType::Todays;
        Root().Set("daily", isDaily);
        title.SetText(Localize(isDaily ? "vote_type_todays" : "vote_type_game_play"));
        number.SetText(QString::number(historyData.number));
        date.SetText(historyData.LocalDateTime());
    }

private:
    Text title{this, "title"};
    Text number{this, "number"};
    Text date{this, "date"};
};

}  // namespace velmor
