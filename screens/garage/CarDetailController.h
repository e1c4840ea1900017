/*
 * Declares the screen that owns the detail's sub-views, pop-ups and buttons, and the one record
 * they are filled from. Widgets are bound by name when the controller is constructed, and their
 * handlers are members of this class, so the sub-views need no knowledge of scenes or of each
 * other. The tabs change which view is visible and leave the data alone, while UpdateView changes
 * the data and leaves the chosen tab alone.
 */
#pragma once

#include "platform/engine/widgets/ToggleGroup.h"
#include "screens/garage/CarDetailAvatarView.h"
#include "screens/garage/CarDetailBasicView.h"
#include "screens/garage/CarDetailBurstView.h"
#include "screens/garage/CarDetailCounterPopup.h"
#include "screens/garage/CarDetailStampSheetPopup.h"
#include "screens/garage/CarDetailStoryView.h"
#include "screens/garage/CarDetailTimeAttackItemView.h"
#include "screens/garage/CarDetailTimeAttackPopup.h"
#include "screens/garage/CarDetailUpperView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// One of the player's cars under five tabs: the stored detail at once, then the server's.
class CarDetailController : public VelmorSceneController<CarDetailController> {
    void Start() override;
    void OnDisable() override;

    Routine Initialize();
    static Routine LoadResources();
    // Takes the detail by value so that it can be moved into `car`.
    void UpdateView(TCarDetail detail);
    void ShowContents();
    // Hides `content` and shows `noDataText`; UpdateView turns `content` on again but does not
    // touch the text.
    void ShowNoDataText();

    void SelectImageButtonHandler();
    void TitleEditButtonHandler();
    void BattleRecordButtonHandler();
    void ReturnButtonHandler();
    void StampSheetButtonHandler();
    void ShowTimeAttackDetail(const CarDetailTimeAttackData& record);
    // Takes the shared base class, so stars and trophies go through the same steps.
    static void ShowCounter(CarDetailCounterPopup& popup, int count);

    Widget content{this, "detail"};
    Widget noDataText{this, "noDataText"};
    ToggleGroup tabs{this, "tabs", &CarDetailController::ShowContents};
    ScrollView scrollRect{this, "scrollRect"};

    Child<CarDetailUpperView> upperView{this, "upperView"};
    // Rebuilt by each UpdateView, so a reference to a row must not be kept beyond it.
    List<CarDetailTimeAttackItemView> timeAttackView{this, "timeAttackView"};
    Widget noTimeAttackText{this, "noTimeAttackText"};
    Child<CarDetailAvatarView> avatarView{this, "avatarView"};
    Child<CarDetailBasicView> basicView{this, "basicView"};
    Child<CarDetailBurstView> burstView{this, "burstView"};
    Child<CarDetailStoryView> storyView{this, "storyView"};

    Child<CarDetailTimeAttackPopup> timeAttackPopup{this, "timeAttackPopup"};
    Child<CarDetailStampSheetPopup> stampSheetPopup{this, "stampSheetPopup"};
    Child<CarDetailStarPopup> starPopup{this, "starPopup"};
    Child<CarDetailTrophyPopup> trophyPopup{this, "trophyPopup"};

    // These buttons carry the names of sub-views but are handled here, where `carId` and `car` are
    // at hand.
    Button selectImageButton{this, "upperView.selectImageButton", &CarDetailController::SelectImageButtonHandler};
    Button titleEditButton{this, "basicView.titleEditButton", &CarDetailController::TitleEditButtonHandler};
    Button recentButton{this, "avatarView.recentButton", &CarDetailController::BattleRecordButtonHandler};
    Button returnButton{this, "avatarView.returnButton", &CarDetailController::ReturnButtonHandler};
    Button stampSheetButton{this, "avatarView.stampSheetButton", &CarDetailController::StampSheetButtonHandler};

    // The detail last given to UpdateView, default-constructed until then.
    TCarDetail car;
    // -1 until Initialize has read the chosen car, and left at -1 if there is none.
    int carId = -1;
};

}  // namespace velmor
