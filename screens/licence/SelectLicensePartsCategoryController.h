#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/licence/SelectLicensePartsCategoryItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The first step of choosing a part for the licence: the car's title, or a category to look through.
class SelectLicensePartsCategoryController : public VelmorSceneController<SelectLicensePartsCategoryController> {
    void Start() override;

    Routine Refresh();
    void UpdateView();
    void SelectedCategory(MaterialType type, const QString& name);
    void SelectedTitle();

    List<SelectLicensePartsCategoryItemView> categoryViews{this, "categoryViews"};
    Button titleView{this, "titleView", &SelectLicensePartsCategoryController::SelectedTitle};
};

}  // namespace velmor
