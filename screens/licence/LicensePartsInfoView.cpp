/*
 * Routes taps on the thumbnails of both panels. Layer indices are mapped to thumbnails, and a tap
 * first moves the selection, then leads to the frame, a picker or the name's layout popup.
 * LicenseImageView uses the same mapping to pair its layers with their thumbnails.
 */
#include "screens/licence/LicensePartsInfoView.h"

#include "framework/popup/TextPopup.h"
#include "screens/licence/LicenseEditController.h"

namespace velmor {

LicenseThumbnailView& LicensePartsInfoView::Thumbnail(int layerIndex) const {
    if (layerIndex == Index::Bg) return lowerPartsInfoView->BgThumbnail();
    if (layerIndex == Index::Car) return lowerPartsInfoView->CarThumbnail();
    if (layerIndex == Index::CarNameAndRank) return lowerPartsInfoView->CarNameThumbnail();
    // The remaining indices are parts, which the upper panel counts from 0: FirstParts + 1 becomes
    // 1.
    return upperPartsInfoView->Thumbnail(layerIndex - Index::FirstParts);
}

void LicensePartsInfoView::Awake() {
    for (int index = 0; index < Index::Count; ++index)
        Thumbnail(index).OnTap({this, [this, index] { SelectThumbnail(index); }});
}

void LicensePartsInfoView::SelectThumbnail(int layerIndex) {
    // Must be read before the loop below selects the tapped thumbnail; afterwards it would be true
    // for every tap and always open the picker.
    const bool wasSelected = Thumbnail(layerIndex).IsSelected();
    for (int index = 0; index < Index::Count; ++index) Thumbnail(index).SetSelected(index == layerIndex);
    // A tapped thumbnail is always the selected one afterwards.
    Log::Info("select thumbnail. name: {0}, layerIndex: {1}, toggle.isOn: {2}", thumbnailNames[layerIndex], layerIndex,
              Thumbnail(layerIndex).IsSelected());

    // The name has no picker, so its thumbnail leads to the popup on the first tap as well as on
    // later ones.
    if (layerIndex == Index::CarNameAndRank)
        ShowLicenseCarNameLayoutPopup();
    else if (wasSelected || Thumbnail(layerIndex).IsEmptyParts())
        OpenPicker(layerIndex);
    else
        LicenseImageView::Instance().SetActiveLayer(layerIndex);
}

void LicensePartsInfoView::ShowLicenseCarNameLayoutPopup() {
    auto& image = LicenseImageView::Instance();
    if (!image.GetActiveCar()) {
        TextPopup::Alert(Localize("license_worning_name_level"), "ERROR");
        return;
    }
    const LicenseCarNameLayout layout = image.GetCarNameLayout();
    auto& popup = LicenseCarNameLayoutPopup::Instance();
    // Without a stored corner the popup starts at the lower right; this is only a preselection and
    // stores nothing in the picture.
    popup.Initialize(layout == LicenseCarNameLayout::None ? LicenseCarNameLayout::LowerRight : layout);
    popup.Show();
    // For the name's layer this hides the frame and ends the editing of the previous layer.
    image.SetActiveLayer(Index::CarNameAndRank);
}

void LicensePartsInfoView::OpenPicker(int layerIndex) {
    auto& editor = LicenseEditController::Instance();
    if (layerIndex == Index::Bg)
        editor.AddTerminalBgButtonHandler();
    else if (layerIndex == Index::Car)
        editor.AddCarButtonHandler();
    else
        editor.AddPartsButtonHandler(layerIndex);
}

}  // namespace velmor
