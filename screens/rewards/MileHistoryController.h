#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/rewards/MileHistoryView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The miles earned lately: the stored history at once, then the server's.
class MileHistoryController : public VelmorSceneController<MileHistoryController> {
    void Start() override;

    Routine Refresh();
    void UpdateView();

    List<MileHistoryView> itemContainer{this, "rows"};
    Widget noDataText{this, "noDataText"};
};

}  // namespace velmor
