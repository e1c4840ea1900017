/*
 * Fills one row from a player record and sends a tap on it to the PlayerController on screen,
 * which opens the details.
 */
#include "screens/stores/PlayerView.h"

#include "model/master/MCarModel.h"
#include "model/master/MPrefectures.h"
#include "screens/stores/PlayerController.h"

namespace velmor {

void PlayerView::Initialize(const Player& shown) {
    // The row keeps its own copy, because Selected needs the player long after the caller's
    // reference was passed.
    player = shown;
    rankView->Initialize(player.level);
    carName.SetText(player.car_name);
    prefecture.SetText(MPrefectures::PrefectureNameById(player.region_id));
    title.SetText(player.title);
    logoImage.Load(MCarModel::GetCarModelLogo(player.visual_model_id, player.default_color));
    lastPlayedAt.SetText(player.LocalDateTime().toString("yyyy/MM/dd HH:mm"));
    myObject.SetActive(player.is_my_car);
    friendObject.SetActive(player.is_friend_car);
}

void PlayerView::Selected() {
    PlayerController::Instance().SelectedPlayer(player);
}

}  // namespace velmor
