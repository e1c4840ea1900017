/*
 * Adds the player behind a scanned code, using the code itself for the request. Success leaves the
 * reader screen; cancelling or a failed call closes the popup and starts the camera again, which
 * the reader had stopped on its find.
 */
#include "screens/friends/ConfirmAddFriendPopup.h"

#include "framework/popup/TextPopup.h"
#include "screens/friends/FriendAddReadRQCodeController.h"
#include "server/Api.h"
#include "server/commands/AddFriendshipApi.h"

namespace velmor {

void ConfirmAddFriendPopup::Initialize(const TFriend& player, const QString& code) {
    qrCode = code;
    metter->Initialize(player);
}

Routine ConfirmAddFriendPopup::AddButtonHandler() {
    const auto response = co_await Api::CallWithLoading(AddFriendshipApi{qrCode});
    // The cancel handler doubles as the failure callback: without it the camera would stay off.
    if (!ValidateApiResponse(response, true, {}, {this, &ConfirmAddFriendPopup::CloseButtonHandler})) co_return;

    co_await TextPopup::Alert(Localize("friend_complete_freind_add_message"),
                              Localize("friend_complete_friend_add_title"));
    FriendAddReadRQCodeController::Instance().FooterBackButtonHandler();
    Close();
}

void ConfirmAddFriendPopup::CloseButtonHandler() {
    FriendAddReadRQCodeController::Instance().ReadQRCode();
    Close();
}

}  // namespace velmor
