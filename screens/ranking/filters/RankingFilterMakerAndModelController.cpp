/*
 * Takes a car model from the makers' accordion groups, or none, for the time attack ranking. Both
 * kinds of toggle end in `Choose`, which writes maker and model to `RankingKeys`, renews the marks
 * and then leaves through the delayed back handler. The toggle for no model is heard only while
 * `noneToggleHandler` is filled, which `OnEnable` and `OnDisable` control.
 */
#include "screens/ranking/filters/RankingFilterMakerAndModelController.h"

#include "screens/ranking/RankingKeys.h"

namespace velmor {

namespace {

constexpr double secondsBeforeListening = 0.5;
constexpr double secondsBeforeLeaving = 0.3;

}  // namespace

void RankingFilterMakerAndModelController::Start() {
    VelmorSceneControllerBase::Start();
    const auto current = RankingKeys::model.Get();
    targetNoneToggle.SetIsOn(!current);
    const auto mackerFilters = MCarModel::MakerFilterCarModels(RankingType::Timeattack);
    for (const MakerFilter& maker : mackerFilters)
        acoordionViews.Add().Initialize(maker, current, {this, &RankingFilterMakerAndModelController::OnToggleOn});
}

void RankingFilterMakerAndModelController::OnEnable() {
    attaching = Run(DelayMethod(secondsBeforeListening, [this] {
        noneToggleHandler = {this, &RankingFilterMakerAndModelController::OnNoneToggleOn};
    }));
}

void RankingFilterMakerAndModelController::OnDisable() {
    // Stopping the wait first keeps it from filling the handler again after it has been cleared.
    attaching.Stop();
    noneToggleHandler = {};
}

void RankingFilterMakerAndModelController::OnNoneToggleOn(bool isOn) {
    // `Choose` unmarks this toggle when a car is picked, and that must not count as choosing no
    // model.
    if (isOn) Choose(std::nullopt);
}

void RankingFilterMakerAndModelController::Choose(const std::optional<MCarModel>& model) {
    // The maker is derived from the model, so the two keys change together.
    RankingKeys::makerId.Set(model ? MCarModel::FindMakerIdForTimeAttackFilter(model->visual_model_id)
                                   : RankingKeys::none);
    RankingKeys::model.Set(model);

    targetNoneToggle.SetIsOn(!model);
    for (auto* group : acoordionViews.All()) group->MarkChild(FieldOr(model, &MCarModel::model_id, RankingKeys::none));
    FooterBackButtonHandler();
}

void RankingFilterMakerAndModelController::FooterBackButtonHandler() {
    // A second choice within the 0.3 seconds is still stored, but the wait already running is the
    // one that leaves.
    if (leaving.IsRunning()) return;
    leaving = Run(DelayMethod(secondsBeforeLeaving, [this] {
        // The back key may have been pressed in this very frame.
        if (!IsTransitionProcessing()) BackButtonHandler();
    }));
}

Routine RankingFilterMakerAndModelController::DelayMethod(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace velmor
