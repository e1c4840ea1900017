#pragma once

#include "screens/friends/AvatarBattleFriendCarConfirmRegisterPopup.h"
#include "screens/friends/FriendCarList.h"

namespace velmor {

/// The cars of the friend in the targeted data "friend_id", one of which the player makes a partner.
class AvatarBattleFriendCarController : public SingletonBehavior<AvatarBattleFriendCarController, FriendCarList> {
public:
    /// Asks first, and leads back to the partners afterwards.
    Routine RegisterAvatarBattle(TCar car);
    void ConfirmRegisterAvatarBattle(const TCar& car);
    /// A tap on a car row: the register button does the choosing here.
    void SelectCar(const TCar& /*car*/) {}

private:
    void Start() override;
    void InitializeRow(ListCarItemView& row, const TCar& car) override;

    Child<AvatarBattleFriendCarConfirmRegisterPopup> registerPopup{this, "registerPopup"};
};

}  // namespace velmor
