/*
 * Lists the music categories that `GetPossessenCategory` returns, and opens the tracks of the one
 * tapped.
 */
#include "screens/home/menu/SelectBgmCategoryController.h"

namespace velmor {

void SelectBgmCategoryController::Start() {
    VelmorSceneControllerBase::Start();
    const auto bgmCategories = MBgmCategory::GetPossessenCategory();
    for (const MBgmCategory& category : bgmCategories)
        itemContainer.Add().Initialize(category, {this, [id = category.id] { SelectedCategory(id); }});
    noDataText.SetActive(itemContainer.Empty());
    DeleteData("select_bgm_category_transition_back");
}

void SelectBgmCategoryController::SelectedCategory(quint64 categoryId) {
    // The id must be stored before the scene loads: `BgmDetailController` reads it in `Start` and
    // would otherwise show category 1.
    SetTargetedData("BgmDetail", BgmChoice::CategoryKey, categoryId);
    VelmorSceneLoader::LoadBgmDetailScene();
}

}  // namespace velmor
