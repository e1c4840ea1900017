#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TScratchStatus.h"
#include "platform/engine/Child.h"
#include "platform/engine/LazyChild.h"
#include "platform/engine/widgets/Slider.h"
#include "screens/scratch/ScratchConfirmPopup.h"
#include "screens/scratch/ScratchItemBoxView.h"
#include "screens/scratch/ScratchItemDeleteView.h"
#include "screens/scratch/ScratchRewardView.h"
#include "screens/scratch/ScratchTutorialView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

class ScratchView;

/// The scratch lottery: the cards held, the progress towards the next card and the next car, and the ways to play.
class ScratchController : public VelmorSceneController<ScratchController> {
public:
    /// The scene is loaded afresh after this many prizes.
    static constexpr int ScratchMaxAtOnce = 10;

    // Each of these three first removes the card that is on screen.
    /// Starts a new card.
    void ShowScratchView();
    /// Asks the server how things stand now.
    void ReloadData();
    /// For a card that cannot be played: shows what is stored, without asking.
    void WithdrawScratchView();

    void IncrementScratchCountThisTime() { ++scratchCountThisTime; }
    bool CheckAvailableScratch() const { return scratchCountThisTime < ScratchMaxAtOnce; }

private:
    void Start() override;

    Routine GetServerDataRoutine();
    void UpdateView();
    void UpdateBannerView();
    void ShowNoData(bool value);
    void PlayCount(int count);
    void CarPartsCount(int count, int remaining);

    void ScratchButton();
    void InformationButton() { scratchWarningPopup->Show(); }
    void TutorialButton() { tutorialView->Show(); }
    void RewardListButton() { rewardView->SetActive(true); }
    void ItemBoxButton();
    void DestroyScratchView();

    Widget statusObject{this, "statusObject"};
    Widget noDataText{this, "noDataText"};
    RemoteImage bannerImage{this, "bannerImage"};
    Text scratchCount{this, "scratchCount"};
    Text playCountText{this, "gamePlayObject.countText"};
    Slider playCountImage{this, "gamePlayObject.gauge"};
    Text remainingCountText{this, "gamePlayObject.remainingText"};
    Text timeUpToPeriod{this, "gamePlayObject.timeText"};
    Text carPartsCountText{this, "carPartsObject.countText"};
    Slider carPartsCountImage{this, "carPartsObject.gauge"};
    Text carPartsRemingCount{this, "carPartsObject.remainingText"};
    Text carPartsRemingTime{this, "carPartsObject.timeText"};

    Button scratchButton{this, "scratchButton", &ScratchController::ScratchButton};
    Button informationButton{this, "informationButton", &ScratchController::InformationButton};
    Button tutorialButton{this, "tutorialButton", &ScratchController::TutorialButton};
    Button rewardListButton{this, "rewardListButton", &ScratchController::RewardListButton};
    Button itemBoxButton{this, "itemBoxButton", &ScratchController::ItemBoxButton};

    Widget canvas{this, "canvas"};
    LazyChild<ScratchItemBoxView> itemBoxView{this, "itemBoxViewLoader"};
    LazyChild<ScratchItemDeleteView> itemDeleteView{this, "itemDeleteViewLoader"};
    LazyChild<ScratchRewardView> rewardView{this, "rewardViewLoader"};
    LazyChild<ScratchTutorialView> tutorialView{this, "tutorialViewLoader"};
    LazyChild<ScratchConfirmPopup> confirmPopup{this, "confirmPopupLoader"};
    Child<PopupManager> scratchWarningPopup{this, "scratchWarningPopup"};

    Ref<ScratchView> scratchView;
    RoutineHandle refresh;
    std::optional<TScratchStatus> status;
    QString bannerUrl;
    int scratchCountThisTime = 0;
};

}  // namespace velmor
