#pragma once

#include "screens/shell/AccordionItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Picks the car model of the time attack from the makers' groups, or all models.
class RankingFilterMakerAndModelController : public VelmorSceneController<RankingFilterMakerAndModelController> {
    void Start() override;
    /// Hears the "all models" toggle only after a moment, so that its first marking is not taken as a choice.
    void OnEnable() override;
    void OnDisable() override;
    /// Waits a moment, so that the player sees the choice marked.
    void FooterBackButtonHandler() override;

    void OnToggleOn(const MCarModel& model) { Choose(model); }
    void OnNoneToggleOn(bool isOn);
    void Choose(const std::optional<MCarModel>& model);
    /// Runs `action` once `seconds` have passed, unless the screen has gone by then.
    Routine DelayMethod(double seconds, std::function<void()> action);

    Toggle targetNoneToggle{this, "targetNoneToggle", [this](bool isOn) { noneToggleHandler(isOn); }};
    List<AccordionItemView> acoordionViews{this, "rows"};

    Callback<bool> noneToggleHandler;
    RoutineHandle attaching;
    RoutineHandle leaving;
};

}  // namespace velmor
