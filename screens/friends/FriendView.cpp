#include "screens/friends/FriendView.h"

#include "model/master/MCarModel.h"
#include "model/master/MPrefectures.h"
#include "model/master/MUserIcon.h"
#include "screens/friends/FriendController.h"
#include "screens/friends/OwnProfile.h"

namespace velmor {

namespace {

constexpr auto lastPlayedAtFormat = "yyyy/MM/dd HH:mm";

}  // namespace

void FriendView::Initialize(const TUserStatus& status) {
    Draw(OwnProfile(status));
    rowButton.AddListener({this, [status] { FriendController::Instance().ShowOwnDetail(status); }});
}

void FriendView::Initialize(const TFriend& player) {
    Draw(player);
    rowButton.AddListener({this, [player] { FriendController::Instance().ShowFriendDetail(player); }});
}

void FriendView::Draw(const TFriend& player) {
    friendOrMyName.SetText(player.name);
    iconImage.SetSprite(MUserIcon::SpriteByIconId(player.icon_id));
    myObject.SetActive(player.IsUser());
    rankView->SetActive(player.PlayDataExists());
    if (!player.PlayDataExists()) return lastPlayedAt.SetText(Localize("unplayed"));

    logoImage.Load(MCarModel::GetCarModelLogo(player.visual_model_id, player.default_color));
    prefecture.SetText(MPrefectures::PrefectureNameById(player.region_id));
    title.SetText(player.title);
    rankView->Initialize(player.level);
    lastPlayedAt.SetText(RecordFormat::LocalTime(player.last_played_at).toString(lastPlayedAtFormat));
    storeName.SetText(player.store_name);
}

}  // namespace velmor
