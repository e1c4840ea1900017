#pragma once

#include "screens/scratch/ScratchTutorialView.h"
#include "screens/stores/MapView.h"

namespace velmor {

/// The lottery's tutorial on the top page, where it keeps the map hidden for as long as it is open.
class TopScratchTutorialView : public ScratchTutorialView {
public:
    Ref<MapView> mapView;

private:
    void OnEnable() override {
        ScratchTutorialView::OnEnable();
        if (mapView) mapView->ShowOverlay();
    }

    void OnDisable() override {
        ScratchTutorialView::OnDisable();
        if (mapView) mapView->HiddenOverlay();
    }

    /// Left to the page, the key would quit the app.
    bool OnBackKey() override {
        SetActive(false);
        return true;
    }
};

}  // namespace velmor
