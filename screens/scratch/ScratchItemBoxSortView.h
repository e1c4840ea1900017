#pragma once

#include "framework/popup/PopupManager.h"
#include "framework/widgets/FilterViewWithToggleImage.h"
#include "model/types/ScratchSortType.h"
#include "platform/engine/widgets/List.h"

namespace velmor {

/// The choice of what the item box shows.
class ScratchItemBoxSortView : public PopupManager {
public:
    /// Marks `sortType`; `callback` hears of any other being chosen.
    void Initialize(ScratchSortType sortType, Callback<ScratchSortType> callback);

private:
    List<FilterViewWithToggleImage> filterViews{this, "filterViews"};
};

}  // namespace velmor
