/*
 * Declares a pop-up that is refilled for each record the player opens, so Initialize has to
 * overwrite whatever the last one left.
 */
#pragma once

#include "framework/popup/PopupBase.h"
#include "model/records/CarDetailTimeAttackData.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/List.h"
#include "screens/garage/SectionTimeRow.h"

namespace velmor {

/// A car's record on one course, section by section.
class CarDetailTimeAttackPopup : public PopupBase<CarDetailTimeAttackPopup> {
public:
    void Initialize(const CarDetailTimeAttackData& record);

private:
    // Called from Initialize; it replaces the rows of `sections`, whose number varies with the
    // record.
    void ShowSections(const CarDetailTimeAttackData& record);

    Text header{this, "titleField"};
    Image courseImage{this, "courseImage"};
    Text bestTime{this, "bestTime"};
    Text logicallyBestTime{this, "logicallyBestTime"};
    // One row per section, holding its name and two times.
    List<SectionTimeRow> sections{this, "sections"};
    Text ranking{this, "ranking"};
    Text rankingByCarModel{this, "rankingByCarModel"};
    Text recordTime{this, "recordTime"};
    Text power{this, "power"};
};

}  // namespace velmor
