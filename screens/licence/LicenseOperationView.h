/*
 * Connects the delete, front and back buttons to LicenseImageView and enables them according to
 * the layer being edited. The state is asked for afresh at every activeLayerChanged, so nothing is
 * cached here.
 */
#pragma once

#include "screens/licence/LicenseImageView.h"

namespace velmor {

/// The buttons that act on the layer being edited, each offered only where it can.
class LicenseOperationView : public Component {
    static LicenseImageView& Picture() { return LicenseImageView::Instance(); }

    void Start() override {
        Picture().activeLayerChanged.Subscribe({this, &LicenseOperationView::UpdateView});
        // The event reports later changes only, so the buttons need this first update to match the
        // current state.
        UpdateView();
    }

    void UpdateView() {
        deleteButton.SetInteractable(Picture().CanDeleteLayer());
        // Both order buttons share one condition: they work for any part, even one that is already
        // at the front or back.
        frontButton.SetInteractable(Picture().CanChangeLayerOrder());
        backButton.SetInteractable(Picture().CanChangeLayerOrder());
    }

    void DeleteLayerButtonHandler() { Picture().DeleteLayerFromButton(); }
    void ChangeLayerToFrontButtonHandler() { Picture().ChageLayerOrderFromButton(true); }
    void ChangeLayerToBackButtonHandler() { Picture().ChageLayerOrderFromButton(false); }

    Button deleteButton{this, "deleteButton", &LicenseOperationView::DeleteLayerButtonHandler};
    Button frontButton{this, "toFrontButton", &LicenseOperationView::ChangeLayerToFrontButtonHandler};
    Button backButton{this, "toBackButton", &LicenseOperationView::ChangeLayerToBackButtonHandler};
};

}  // namespace velmor
