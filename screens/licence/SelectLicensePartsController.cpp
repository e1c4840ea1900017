/*
 * Shows the category that the category picker left in the scene data, one page at a time. A tapped
 * tile records the part and closes the screen, while the footer's back button leads to the
 * categories again.
 */
#include "screens/licence/SelectLicensePartsController.h"

#include "screens/licence/LicenseSelection.h"
#include "screens/licence/SelectLicensePartsView.h"

namespace velmor {

void SelectLicensePartsController::Start() {
    Paged::Start();
    // Set before the first UpdateView, which sizes the pager by it: 25 materials make pages of 12,
    // 12 and 1.
    partsNumOfPage = 12;
    if (const auto name = GetData<QString>(LicenseSelection::CategoryNameKey); !name.isEmpty())
        navigationBarText.SetText(name);
    UpdateView();
}

void SelectLicensePartsController::UpdateView() {
    // Read for every page, as showing a material takes its new mark away.
    const auto licenseParts =
        TLicenseMaterial::FindByMaterialType(GetData(LicenseSelection::PartsTypeKey, MaterialType::NamePlate));
    // The count goes to the pager on every update, before the page is drawn and cut from the list.
    SetupPager(licenseParts.size());
    Paged::UpdateView();
    for (const auto& material : CurrentPage(licenseParts)) {
        auto& tile = itemContainer.Add<SelectLicensePartsView>();
        tile.OnSelectMaterialCallback = {this, &SelectLicensePartsController::SelectedMaterial};
        tile.Initialize(material);
    }
    noDataText.SetActive(licenseParts.empty());
    // Comes after the base class has drawn the pager, so that an empty category reads 0 of 0.
    if (licenseParts.empty())
        for (const Text& number : pageCounter) number.SetText("0");
}

void SelectLicensePartsController::SelectedMaterial(int materialId) {
    LicenseSelection::ChooseParts(materialId);
    VelmorSceneLoader::UnloadScene(SceneName());
}

void SelectLicensePartsController::FooterBackButtonHandler() {
    Paged::FooterBackButtonHandler();
    VelmorSceneLoader::LoadSelectLicensePartsCategoryScene();
}

}  // namespace velmor
