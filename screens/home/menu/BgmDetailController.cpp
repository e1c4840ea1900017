/*
 * Lists the tracks of one category, each to be auditioned or chosen. Auditioning, choosing and
 * leaving all go through `Begin`, so that one routine at a time, held in `action`, decides what
 * plays and when the screen is left. Leaving plays the player's stored track again.
 */
#include "screens/home/menu/BgmDetailController.h"

#include "framework/audio/AudioController.h"
#include "framework/popup/TextPopup.h"
#include "model/master/MBgmCategory.h"
#include "screens/home/menu/BgmChoice.h"

namespace velmor {

void BgmDetailController::Start() {
    VelmorSceneControllerBase::Start();
    // Category 1 is the fallback when no id was passed on.
    const auto categoryId = GetTargetedData<quint64>(BgmChoice::CategoryKey, 1);
    // Records the category as opened, which takes away its "new" mark in the category list.
    UserBasic::SetShowCategoryBgmId(categoryId);
    navigationTitle.SetText(MBgmCategory::FindById(categoryId).value_or(MBgmCategory()).name);
    thumbnailImage.SetSprite(BgmChoice::Jacket(categoryId));

    const auto allBgms = MBgm::FindByCategoryId(categoryId);
    for (const MBgm& bgm : allBgms) {
        // Both callbacks copy `bgm`, since the reference points into `allBgms`, which ends with
        // `Start`.
        itemContainer.Add().Initialize(bgm, false, {this, [this, bgm] { Begin(SelectedAuditionButton(bgm)); }},
                                       {this, [this, bgm] { Begin(SelectedButton(bgm)); }});
    }
    numberOfBgm.SetText(QString::number(itemContainer.Count()));
    noDataText.SetActive(itemContainer.Empty());
}

void BgmDetailController::BackButtonHandler() {
    Begin(Leave());
}

void BgmDetailController::Begin(Routine next) {
    // Without this stop, an earlier routine could still start its track or change the scene after
    // the new one.
    action.Stop();
    action = Run(std::move(next));
}

Routine BgmDetailController::Leave() {
    co_await BgmChoice::PlayBgm(UserBasic::CurrentBgmFileName());
    VelmorSceneLoader::LoadHistoryBackScene();
}

Routine BgmDetailController::SelectedAuditionButton(MBgm bgm) {
    AudioController::Instance().Stop();
    // The audition is an asset of its own: for "abc" it is "abc_short".
    co_await BgmChoice::PlayBgm(bgm.asssetBundleName + "_short");
}

Routine BgmDetailController::SelectedButton(MBgm bgm) {
    const auto answer = co_await TextPopup::Alert(LocalizeFormat("set_bgm", bgm.name), Localize("setting_save_title"));
    // Without a yes, the stored choice and whatever is playing stay as they are.
    if (!answer.IsYes()) co_return;

    UserBasic::SetBgmId(bgm.id);
    co_await BgmChoice::PlayBgm(bgm.asssetBundleName);
    VelmorSceneLoader::LoadHistoryBackScene("Setting");
}

}  // namespace velmor
