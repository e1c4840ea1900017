#pragma once

#include "platform/engine/widgets/List.h"
#include "platform/engine/widgets/ToggleGroup.h"
#include "screens/garage/ListCarItemView.h"
#include "screens/shell/FullScreenImageView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The cars that have come back against a car's avatar, in two lists over the car detail.
class ReturnController : public VelmorSceneController<ReturnController> {
    void Start() override;

    void UpdateView();
    void ShowFullScreenImage(const CarDetailReturnData& car);

    ToggleGroup tabs{this, "tabs", &ReturnController::UpdateView};
    Text returnOfNumber{this, "countText"};
    List<ListCarItemView> itemContainer{this, "rows"};
    Widget noDataText{this, "noDataText"};
    Child<FullScreenImageView> fullScreenImage{this, "fullScreenImage"};
    /// The tab drawn, so that choosing it again does not rebuild the rows.
    int showTarget = -1;
    OptionalList<CarDetailReturnData> returnsDec;
    OptionalList<CarDetailReturnData> returnsPossible;
};

}  // namespace velmor
