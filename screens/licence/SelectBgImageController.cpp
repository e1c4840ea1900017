/*
 * Lists the stored backgrounds at once, then builds the list again if the refresh of the materials
 * reports that it ran. A tapped cell leaves its material id in the scene data and closes the
 * picker.
 */
#include "screens/licence/SelectBgImageController.h"

#include "screens/licence/GridImageItemView.h"
#include "screens/licence/LicenseSelection.h"

namespace velmor {

void SelectBgImageController::Start() {
    Paged::Start();
    // Set before Initialize, because the pager divides the list by it: 17 materials make pages of
    // 8, 8 and 1.
    partsNumOfPage = 8;
    Initialize();
    Run(Refresh());
}

Routine SelectBgImageController::Refresh() {
    if (co_await LicenseSelection::RefreshMaterialsOnFirstShow()) Initialize();
}

void SelectBgImageController::Initialize() {
    licenseParts = TLicenseMaterial::FindByMaterialType(MaterialType::TerminalBg);
    // The pager needs the new size before UpdateView asks it for the current page.
    SetupPager(licenseParts.size());
    UpdateView();
}

void SelectBgImageController::UpdateView() {
    Paged::UpdateView();
    for (const auto& material : CurrentPage(licenseParts)) {
        auto& cell = itemContainer.Add<GridImageItemView>();
        cell.OnSelectMaterialCallback = {this, &SelectBgImageController::SelectedMaterial};
        cell.Initialize(material);
    }
    noDataText.SetActive(itemContainer.Empty());
}

void SelectBgImageController::SelectedMaterial(int materialId) {
    SetData(LicenseSelection::PartsIdKey, materialId);
    VelmorSceneLoader::UnloadScene(SceneName());
}

}  // namespace velmor
