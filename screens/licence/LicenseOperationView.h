#pragma once

#include "screens/licence/LicenseImageView.h"

namespace velmor {

/// The buttons that act on the layer being edited, each offered only where it can.
class LicenseOperationView : public Component {
    static LicenseImageView& Picture() { return LicenseImageView::Instance(); }

    void Start() override {
        Picture().activeLayerChanged.Subscribe({this, &LicenseOperationView::UpdateView});
        UpdateView();
    }

    void UpdateView() {
        deleteButton.SetInteractable(Picture().CanDeleteLayer());
        frontButton.SetInteractable(Picture().CanChangeLayerOrder());
        backButton.SetInteractable(Picture().CanChangeLayerOrder());
    }

    Button deleteButton{this, "deleteButton", [] { Picture().DeleteLayerFromButton(); }};
    Button frontButton{this, "toFrontButton", [] { Picture().ChageLayerOrderFromButton(true); }};
    Button backButton{this, "toBackButton", [] { Picture().ChageLayerOrderFromButton(false); }};
};

}  // namespace velmor
