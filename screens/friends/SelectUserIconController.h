#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/friends/SelectUserIconItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The choice of the icon that friends see beside the player's name.
class SelectUserIconController : public VelmorSceneController<SelectUserIconController> {
    void Start() override;
    void UpdateView();
    Routine SelectedUserIcon(int iconId);

    List<SelectUserIconItemView> itemContainer{this, "rows"};
};

}  // namespace velmor
