/*
 * Builds a button for each category from the stored materials, and builds them again if a refresh
 * brings new ones. Choosing a category passes its type and name to the parts picker through the
 * scene data, while choosing the title finishes the selection here.
 */
#include "screens/licence/SelectLicensePartsCategoryController.h"

#include "framework/popup/TextPopup.h"
#include "screens/licence/LicenseImageView.h"
#include "screens/licence/LicenseSelection.h"

namespace velmor {
namespace {

using enum MaterialType;
// The buttons appear in this order. TerminalBg is left out because backgrounds have a picker of
// their own.
constexpr std::array categories{NamePlate, Stamp,           CustomMaker, Tuning,     Effect,
                                Game,      PrefecturesIcon, Gotochi,     SeriesLogo, Special};

}  // namespace

void SelectLicensePartsCategoryController::Start() {
    VelmorSceneControllerBase::Start();
    UpdateView();
    Run(Refresh());
}

Routine SelectLicensePartsCategoryController::Refresh() {
    if (co_await LicenseSelection::RefreshMaterialsOnFirstShow()) UpdateView();
}

void SelectLicensePartsCategoryController::UpdateView() {
    // UpdateView can run twice in one visit, and without this the second run would repeat every
    // category.
    categoryViews.Clear();
    for (const MaterialType type : categories) {
        // Only Special is hidden while it has no materials; the others stay and open an empty
        // list.
        if (type == Special && TLicenseMaterial::FindByMaterialType(type).empty()) continue;
        const QString name = TLicenseMaterial::GetCatogoryName(type);
        // The type and name are captured by value, as the tap comes after the loop has ended.
        categoryViews.Add().Initialize(type, name, {this, [this, type, name] { SelectedCategory(type, name); }});
    }
}

void SelectLicensePartsCategoryController::SelectedCategory(MaterialType type, const QString& name) {
    SetData(LicenseSelection::PartsTypeKey, type);
    SetData(LicenseSelection::CategoryNameKey, name);
    VelmorSceneLoader::LoadSelectLicensePartsScene();
    VelmorSceneLoader::UnloadScene(SceneName());
}

void SelectLicensePartsCategoryController::SelectedTitle() {
    const auto* picture = LicenseImageView::FindInstance();
    if (!picture || !picture->GetActiveCar()) {
        TextPopup::Alert(Localize("car_is_not_selected_select_car_first"), "ERROR");
        return;
    }
    LicenseSelection::ChooseParts(LicenseSelection::TitlePartsId);
    VelmorSceneLoader::UnloadScene(SceneName());
}

}  // namespace velmor
