/*
 * Declares the player list screen, whose rows call back into it. A PlayerView reports its tap
 * through SelectedPlayer, which opens the album pop-up, and that pop-up's callback leads on to the
 * full-screen image.
 */
#pragma once

#include "platform/engine/widgets/List.h"
#include "platform/engine/widgets/Toggle.h"
#include "screens/garage/AlbumDetailPopup.h"
#include "screens/shell/FullScreenImageView.h"
#include "screens/shell/VelmorSceneController.h"
#include "screens/stores/PlayerStoresInfo.h"
#include "screens/stores/PlayerView.h"
#include "server/commands/GetPlayerListApi.h"

namespace velmor {

/// Who has played at a store lately.
class PlayerController : public VelmorSceneController<PlayerController> {
public:
    /// Opens the screen for `store`.
    static void Open(const PlayerStoresInfo& store);
    /// Shows the picture of the player's car with its details.
    void SelectedPlayer(const Player& player);

private:
    void Start() override;

    // `storeId` is taken by value because the routine outlives the local store in Start that it
    // comes from.
    Routine Refresh(QString storeId);
    void UpdateView();
    void OnFriendToggleValuseChanged(bool isOn);
    void ShowFullScreenImage(const Player& player);

    List<PlayerView> itemContainer{this, "rows"};
    Widget noDataText{this, "noDataText"};
    Text storeNameText{this, "storeNameText"};
    Image excitementImage{this, "excitementImage"};
    Toggle friendToggle{this, "friendToggle", &PlayerController::OnFriendToggleValuseChanged};
    Child<AlbumDetailPopup> albumPopup{this, "albumPopup"};
    Child<FullScreenImageView> fullScreenImage{this, "fullScreenImage"};
    // Empty until Refresh stores a response, so a store without an id draws an empty list.
    GetPlayerListData playerData;
};

}  // namespace velmor
