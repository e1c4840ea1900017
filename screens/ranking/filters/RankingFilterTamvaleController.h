#pragma once

#include "model/records/TTamvaleSchedule.h"
#include "platform/engine/widgets/List.h"
#include "screens/ranking/RankingKeys.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Picks a tournament and its round, over one of the tournament's rankings. Past tournaments offer only their final.
class RankingFilterTamvaleController : public VelmorSceneController<RankingFilterTamvaleController> {
public:
    /// Raised after a choice, once the ranking is the active scene again, with whether the event or the round changed.
    static Event<bool>& SelectedFilterCallback();

private:
    void Start() override;

    void SetupFilterView(TamvaleRound round, const TTamvaleSchedule& schedule);
    bool IsSelected(int eventId, TamvaleRound round) const;
    void Choose(int eventId, TamvaleRound round);

    List<> itemContainer{this, "rows"};
    Widget noDataText{this, "noDataText"};

    /// What the ranking beneath shows.
    int selectedEvent = RankingKeys::none;
    TamvaleRound selectedRound = TamvaleRound::FirstRound;
};

}  // namespace velmor
