#include "screens/friends/AvatarBattleFriendItemView.h"

#include "model/master/MUserIcon.h"
#include "screens/friends/AvatarBattleFriendController.h"

namespace velmor {

void AvatarBattleFriendItemView::Initialize(const TFriend& shown) {
    player = shown;
    // Without a known icon the row keeps the picture of its template.
    if (const Sprite icon = MUserIcon::SpriteByIconId(player.icon_id)) iconImage.SetSprite(icon);
    nameTextField.SetText(player.name);
    statusTextField.SetText(player.LastPlayedAt());
}

void AvatarBattleFriendItemView::OnSelect() {
    AvatarBattleFriendController::SelectedFriend(player);
}

}  // namespace velmor
