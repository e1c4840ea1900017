#include "screens/stores/PlayerView.h"

#include "model/master/MCarModel.h"
#include "model/master/MPrefectures.h"

namespace velmor {

void PlayerView::Initialize(const Player& player, Callback<> onSelected) {
    rankView->Initialize(player.level);
    carName.SetText(player.car_name);
    prefecture.SetText(MPrefectures::PrefectureNameById(player.region_id));
    title.SetText(player.title);
    logoImage.Load(MCarModel::GetCarModelLogo(player.visual_model_id, player.default_color));
    lastPlayedAt.SetText(player.LocalDateTime().toString("yyyy/MM/dd HH:mm"));
    myObject.SetActive(player.is_my_car);
    friendObject.SetActive(player.is_friend_car);
    rowButton.AddListener(std::move(onSelected));
}

}  // namespace velmor
