/*
 * Ends the friendship with the player it was initialised with, once the delete button is pressed.
 * After a failed call the routine stops before the popup closes or the scene changes.
 */
#include "screens/friends/ConfermDeleteFriendPopup.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "screens/shell/ResponseChecks.h"
#include "screens/shell/VelmorSceneLoader.h"
#include "server/Api.h"
#include "server/commands/DeleteFriendshipApi.h"

namespace velmor {

void ConfermDeleteFriendPopup::Initialize(const TFriend& player) {
    // Kept for the request, which needs the id long after this call.
    shown = player;
    metter->Initialize(player);
}

Routine ConfermDeleteFriendPopup::DeleteButtonHandler() {
    if (!ValidateApiResponse(co_await Api::CallWithLoading(DeleteFriendshipApi{shown.id}))) co_return;

    co_await TextPopup::Alert(Localize("friend_complete_freind_delete_message"),
                              Localize("friend_complete_friend_delete_title"));
    Close();
    VelmorSceneLoader::LoadHistoryBackScene();
}

}  // namespace velmor
