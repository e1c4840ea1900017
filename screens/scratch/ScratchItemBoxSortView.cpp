/*
 * Builds one toggle row per sort type and reports the type whose toggle is switched on.
 */
#include "screens/scratch/ScratchItemBoxSortView.h"

#include "screens/scratch/ScratchManager.h"

namespace velmor {

void ScratchItemBoxSortView::Initialize(ScratchSortType sortType, Callback<ScratchSortType> callback) {
    filterViews.Clear();
    // DeletedItems must remain the last value, with no gaps from zero.
    for (int index = 0; index <= static_cast<int>(ScratchSortType::DeletedItems); ++index) {
        const ScratchSortType type{index};
        auto& row = filterViews.Add();
        row.Initialize(ScratchManager::GetSortTypeName(type));
        row.SetIsOn(type == sortType);
        // Attached after SetIsOn, so marking the current choice does not report it.
        row.OnToggleOnOff = {this, [type, callback](bool isOn) {
                                 if (isOn) callback(type);
                             }};
    }
}

}  // namespace velmor
