#pragma once

#include "platform/engine/LazyChild.h"
#include "platform/engine/widgets/List.h"
#include "platform/engine/widgets/ToggleGroup.h"
#include "screens/home/TopicsDetailItemView.h"
#include "screens/home/TopicsItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The news by category, newest first, under the banner of a running vote: the stored ones at once, then the server's.
class TopicsController : public VelmorSceneController<TopicsController> {
    void Start() override;

    Routine Refresh();
    void UpdateView();
    TopicsType ChosenType() const;

    List<TopicsItemView> itemContainer{this, "rows"};
    ToggleGroup toggles{this, "tabs", &TopicsController::UpdateView};
    Widget noDataText{this, "noDataText"};
    LazyChild<TopicsDetailItemView> detailView{this, "detailViewLoader"};
};

}  // namespace velmor
