#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/home/menu/SelectBgmCategoryItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The first step of choosing the background music: its categories.
class SelectBgmCategoryController : public VelmorSceneController<SelectBgmCategoryController> {
    void Start() override;
    static void SelectedCategory(quint64 categoryId);

    List<SelectBgmCategoryItemView> itemContainer{this, "rows"};
    Widget noDataText{this, "noDataText"};
};

}  // namespace velmor
