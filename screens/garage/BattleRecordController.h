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
    /// The tab: which of the last three battles it shows.
    enum class BattleRecordType { LastTime, TwoBattleBefore, ThreeBattleBefore };

    void Start() override;

    void UpdateView();
    void ShowFinishingOrder(const CarDetailRecentData& battle);
    /// Puts the player's own car into the opponents in finishing order, at the battle's place; false where it has
    /// none, or where no car of the player's is open.
    bool InsertMyCarData(OptionalList<CarDetailRecentCarData>& cars, const CarDetailRecentData& battle) const;

    ToggleGroup tabs{this, "tabs", &BattleRecordController::UpdateView};
    Child<BattleRecordUpperView> upperView{this, "upperView"};
    List<BattleRecordView> contentViews{this, "rows"};
    Widget noDataText{this, "noDataText"};
    TCarDetail car;
    BattleRecordType battleRecordType = BattleRecordType::LastTime;
};

}  // namespace velmor
