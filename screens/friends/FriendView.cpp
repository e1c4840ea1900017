/*
 * Fills one row of the friend list, for the player or for a friend, and opens the matching detail
 * card on a tap. The player's status is turned into a friend record for drawing, while shown keeps
 * the original so that the tap can tell the two apart.
 */
#include "screens/friends/FriendView.h"

#include "model/master/MCarModel.h"
#include "model/master/MPrefectures.h"
#include "model/master/MUserIcon.h"
#include "screens/friends/FriendController.h"
#include "screens/friends/OwnProfile.h"

namespace velmor {

namespace {

// In Qt's notation MM is the month, mm the minutes and HH the hour from 00 to 23.
constexpr auto lastPlayedAtFormat = "yyyy/MM/dd HH:mm";

}  // namespace

void FriendView::Initialize(const TUserStatus& status) {
    shown = status;
    Draw(OwnProfile(status));
}

void FriendView::Initialize(const TFriend& player) {
    shown = player;
    Draw(player);
}

void FriendView::Selected() {
    if (const auto* player = std::get_if<TFriend>(&shown))
        FriendController::Instance().ShowFriendDetail(*player);
    else if (const auto* status = std::get_if<TUserStatus>(&shown))
        FriendController::Instance().ShowOwnDetail(*status);
}

void FriendView::Draw(const TFriend& player) {
    friendOrMyName.SetText(player.name);
    // Without a known icon the row keeps the picture of its template.
    if (const Sprite icon = MUserIcon::SpriteByIconId(player.icon_id)) {
        iconImage.SetSprite(icon);
        iconImage.SetActive(true);
    }
    myObject.SetActive(player.IsUser());
    rankView->SetActive(player.PlayDataExists());
    // Ends here without play data: car, title and store are not touched, and the rank was hidden
    // above.
    if (!player.PlayDataExists()) return lastPlayedAt.SetText(Localize("unplayed"));

    logoImage.Load(MCarModel::GetCarModelLogo(player.visual_model_id, player.default_color));
    prefecture.SetText(MPrefectures::PrefectureNameById(player.region_id));
    title.SetText(player.title);
    rankView->Initialize(player.level);
    lastPlayedAt.SetText(RecordFormat::LocalTime(player.last_played_at).toString(lastPlayedAtFormat));
    storeName.SetText(player.store_name);
}

}  // namespace velmor
