#pragma once

#include "screens/shell/VelmorSceneControllerWithPager.h"

namespace velmor {

/// The materials of one category, twelve to a page.
class SelectLicensePartsController : public VelmorSceneControllerWithPager<SelectLicensePartsController> {
    void Start() override;
    void UpdateView() override;
    /// Returns to the categories.
    void FooterBackButtonHandler() override;

    void SelectedMaterial(int materialId);

    Text navigationBarText{this, "titleText"};
    Text pageCounter[2]{{this, "pager.currentPageText"}, {this, "pager.allPageText"}};
    Widget noDataText{this, "noDataText"};
};

}  // namespace velmor
