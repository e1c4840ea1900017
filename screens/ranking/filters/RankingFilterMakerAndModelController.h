#pragma once

#include "screens/shell/AccordionItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Picks the car model of the time attack from the makers' groups, or all models.
class RankingFilterMakerAndModelController : public VelmorSceneController<RankingFilterMakerAndModelController> {
    void Start() override;
    /// Waits a moment, so that the player sees the choice marked.
    void FooterBackButtonHandler() override;

    void OnToggleOn(const MCarModel& model) { Choose(model); }
    void OnNoneToggleOn(bool isOn);
    void Choose(const std::optional<MCarModel>& model);
    Routine LeaveShortly();

    Toggle targetNoneToggle{this, "targetNoneToggle", &RankingFilterMakerAndModelController::OnNoneToggleOn};
    List<AccordionItemView> acoordionViews{this, "rows"};

    RoutineHandle leaving;
};

}  // namespace velmor
