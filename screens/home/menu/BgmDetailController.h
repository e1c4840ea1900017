#pragma once

#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/List.h"
#include "screens/home/menu/BgmDetailItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The tracks of one music category. An audition ends when the screen is left.
class BgmDetailController : public VelmorSceneController<BgmDetailController> {
    void Start() override;
    void BackButtonHandler() override;

    Routine Leave();
    Routine SelectedAuditionButton(MBgm bgm);
    Routine SelectedButton(MBgm bgm);
    /// Takes the place of whatever is still waiting for its track.
    void Begin(Routine next);

    List<BgmDetailItemView> itemContainer{this, "rows"};
    Text navigationTitle{this, "titleText"};
    Text numberOfBgm{this, "numberOfBgm"};
    Image thumbnailImage{this, "thumbnailImage"};
    Widget noDataText{this, "noDataText"};
    RoutineHandle action;
};

}  // namespace velmor
