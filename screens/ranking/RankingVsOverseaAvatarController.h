/*
 * Declares a screen whose buttons and switch are tied to their handlers by the names of child
 * widgets, two of them inside the header. `schedule` and `eventId` carry the battle settled by
 * `GetSchedule` to the header, the request, the information text and the keys for a store.
 */
#pragma once

#include "model/records/TVsOverseaAvatarSchedule.h"
#include "platform/engine/widgets/Toggle.h"
#include "screens/ranking/RankingKeys.h"
#include "screens/ranking/RankingListView.h"
#include "screens/ranking/RankingUpperFilterView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The stores of one overseas avatar battle. It waits, hidden, beneath the top 20 of a store.
class RankingVsOverseaAvatarController : public VelmorSceneController<RankingVsOverseaAvatarController> {
    using Self = RankingVsOverseaAvatarController;

    void Start() override;
    void FooterBackButtonHandler() override;

    void LoadFilteringData();
    Routine GetSchedule();
    Routine GetRanking();
    void FilterEventButtonHandler();
    void OnSelfToggleValuseChanged(bool isOn);
    void ShowInformation();
    void SelectedRankingView(const TRank& store);

    Child<RankingUpperFilterView> filterView{this, "filterView"};
    Child<RankingListView> listView{this, "listView"};
    Toggle selfToggle{this, "selfToggle", &Self::OnSelfToggleValuseChanged};
    Button eventButton{this, "filterView.eventButton", &Self::FilterEventButtonHandler};
    Button informationButton{this, "filterView.informationButton", &Self::ShowInformation};

    // Empty until a battle is found; the list and the information text check it first.
    std::optional<TVsOverseaAvatarSchedule> schedule;
    // Holds the stored id at first, then the id of `schedule` once that is set.
    int eventId = RankingKeys::none;
    bool isMyCar = false;
};

}  // namespace velmor
