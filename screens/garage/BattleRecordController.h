#pragma once

#include "model/records/TCarDetail.h"
#include "platform/engine/Child.h"
#include "platform/engine/widgets/List.h"
#include "platform/engine/widgets/ToggleGroup.h"
#include "screens/garage/BattleRecordUpperView.h"
#include "screens/garage/BattleRecordView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// A car's last three avatar battles, one to a tab, over the car detail.
class BattleRecordController : public VelmorSceneController<BattleRecordController> {
    void Start() override;

    void UpdateView();
    void ShowFinishingOrder(const CarDetailRecentData& battle);
    CarDetailRecentCarData MyCarData() const;

    ToggleGroup tabs{this, "tabs", &BattleRecordController::UpdateView};
    Child<BattleRecordUpperView> upperView{this, "upperView"};
    List<BattleRecordView> contentViews{this, "rows"};
    Widget noDataText{this, "noDataText"};
    TCarDetail car;
};

}  // namespace velmor
