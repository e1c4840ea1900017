#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/rewards/TicketHistoryView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The latest uses of the player's tickets, fetched each time the screen opens.
class TicketHistoryController : public VelmorSceneController<TicketHistoryController> {
    void Start() override;

    Routine Refresh();

    List<TicketHistoryView> rows{this, "rows"};
    Widget noDataText{this, "noDataText"};
};

}  // namespace velmor
