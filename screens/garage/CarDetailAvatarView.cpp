/*
 * Shows a car's avatar battle figures and keeps a copy of the car for later use. The stamp needs
 * both a car and an active tab, which may come in either order, so `Initialize` and `OnEnable`
 * both try to load it. The trophy button reports the trophy count through `OnSelectAchievement`.
 */
#include "screens/garage/CarDetailAvatarView.h"

#include "framework/text/Localize.h"
#include "model/master/MCarModel.h"
#include "platform/core/Log.h"
#include "screens/garage/DetailFormat.h"

namespace velmor {

void CarDetailAvatarView::Initialize(const TCarDetail& detail) {
    // Stored first, because the stamp loading below reads it.
    car = detail;
    Log::Info(">>> AvatarView Initialize. id:{0}, stampId: {1}", car->id, car->avatar_stamp_id);
    avatarCount.SetText(QString::number(car->AvatarCount()));
    totalWin.SetText(LocalizeFormat("car_detail_total_win", car->AvatarTotalWinCount()));
    // The level is shown only where the model and colour have it published; otherwise the no-data
    // text stands in.
    dressUpLevel.SetText(MCarModel::GetDressUpLevelPublishFlag(car->basic_visual_model_id, car->basic_default_color)
                             ? LocalizeFormat("car_detail_dress_up_level", car->AvatarDressUpLevel())
                             : Localize("car_detail_no_data"));
    // The figure is the score, while its emblem and its pop-up go by the trophies.
    showTrophyButton.Set("value", QString::number(car->AvatarScore()));
    SetAvatarScoreImage(car->AvatarTrophy());

    recentButton.SetInteractable(!car->avatar_most_recent.empty());
    // One of the two lists is enough to enable the button.
    returnButton.SetInteractable(!car->avatar_returns_possible.empty() || !car->avatar_returns_desc.empty());
    LoadStampImage();
    ShowTrophyButtonInteractable(car->AvatarTrophy());
}

void CarDetailAvatarView::SelectAchievement() {
    // Until `Initialize` has run there is no car, and a tap does nothing.
    if (car) OnSelectAchievement(car->AvatarTrophy());
}

// The layout draws the tiers' emblems as one picture.
void CarDetailAvatarView::SetAvatarScoreImage(int trophies) {
    showTrophyButton.Set("source", TierImagePath("Trophy", trophies));
}

void CarDetailAvatarView::ShowTrophyButtonInteractable(int trophies) {
    showTrophyButton.SetInteractable(trophies > 0);
}

void CarDetailAvatarView::OnEnable() {
    LoadStampImage();
}

void CarDetailAvatarView::LoadStampImage() {
    // Returns when the tab opens before a car is set, or when a car is set while the tab is
    // hidden; the other call then does the loading.
    if (!car || !IsActive()) return;
    const QString fileName = StampName(car->avatar_stamp_id);
    Log::Info(">>> load stamp image. fileName: {0}", fileName);
    // The callback holds its own copy of the name, as it may run after this method has returned.
    stampImage.Load(ResourceManager::LoadGarageStamp(fileName), {this, [fileName](bool arrived) {
                                                                     if (arrived)
                                                                         Log::Info("<<< load stap. fileName: {0}",
                                                                                   fileName);
                                                                 }});
}

}  // namespace velmor
