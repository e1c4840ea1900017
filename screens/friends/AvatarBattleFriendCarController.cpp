/*
 * Lists the targeted friend's cars and registers one as a partner. The registration routine covers
 * the question, the server call, the message and the step back to the friend screen, which a flag
 * in the scene data tells to step back as well.
 */
#include "screens/friends/AvatarBattleFriendCarController.h"

#include "framework/popup/TextPopup.h"
#include "screens/friends/AvatarBattleFriendController.h"
#include "server/Api.h"
#include "server/commands/AddAvatarBattlePartnerApi.h"

namespace velmor {

void AvatarBattleFriendCarController::Start() {
    FriendCarList::Start();
    // -1 means that no friend was targeted, and no cars are requested then.
    if (const int friendId = GetTargetedData("friend_id", -1); friendId != -1) Run(LoadCars(friendId));
}

void AvatarBattleFriendCarController::InitializeRow(ListCarItemView& row, const TCar& car) {
    row.OnSelectedWithCar = {this, &AvatarBattleFriendCarController::SelectCar};
    row.OnRegisterPartner = {this, &AvatarBattleFriendCarController::RegisterAvatarBattle};
    row.InitializeForAvaterBattleCar(car);
}

// Takes a copy, because the routine outlives the call that handed the car over.
Routine AvatarBattleFriendCarController::RegisterAvatarBattle(TCar car) {
    const auto answer =
        co_await TextPopup::Ask(Localize("registration_avatar"), Localize("registration_avatar_confirm"),
                                Localize("register"), Localize("cancel"));
    if (!answer.IsYes()) co_return;
    if (!ValidateApiResponse(co_await Api::CallWithLoading(AddAvatarBattlePartnerApi{car.id}))) co_return;

    co_await TextPopup::Alert(Localize("registered_avatar"), Localize("registered_avatar_complete"));
    // Must be set before going back, since the friend screen looks for it as it starts.
    SetData(AvatarBattleFriendController::CarAddedKey, true);
    FooterBackButtonHandler();
}

void AvatarBattleFriendCarController::ConfirmRegisterAvatarBattle(const TCar& car) {
    registerPopup->car = car;
    registerPopup->Show();
}

}  // namespace velmor
