/*
 * Asks the server for an exchange id when the screen is enabled and draws it as a QR code; after a
 * failed call the image stays as it was.
 */
#include "screens/friends/FriendAddMyQRCodeController.h"

#include "screens/friends/PQRCodeManager.h"
#include "server/Api.h"
#include "server/commands/GetFriendExchangeIdApi.h"

namespace velmor {

namespace {

constexpr int CodeSide = 256;

}  // namespace

Routine FriendAddMyQRCodeController::ShowCode() {
    const auto response = co_await Api::CallWithLoading(GetFriendExchangeIdApi{});
    if (response.Success()) qrCodeImage.SetSprite(PQRCodeManager::Write(response.data.uuid, CodeSide, CodeSide));
}

}  // namespace velmor
