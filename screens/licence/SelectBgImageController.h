#pragma once

#include "model/records/TLicenseMaterial.h"
#include "screens/shell/VelmorSceneControllerWithPager.h"

namespace velmor {

/// The licence editor's picker for a background, eight to a page.
class SelectBgImageController : public VelmorSceneControllerWithPager<SelectBgImageController> {
    void Start() override;
    void UpdateView() override;

    Routine Refresh();
    void Initialize();
    void SelectedMaterial(int materialId);

    Widget noDataText{this, "noDataText"};
    std::vector<TLicenseMaterial> licenseParts;
};

}  // namespace velmor
