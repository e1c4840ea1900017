/*
 * Lists the players of one store. Open hands the store over as targeted data of the "Player"
 * scene, and Start reads it back and fetches the list. Refresh keeps the answer in `playerData`,
 * from which UpdateView rebuilds the rows, so the friend toggle redraws without another request.
 */
#include "screens/stores/PlayerController.h"

#include "screens/stores/ExcitementIcon.h"
#include "server/Api.h"

namespace velmor {

namespace {

constexpr const char* StoreKey = "storeDetail_store";

}  // namespace

void PlayerController::Open(const PlayerStoresInfo& store) {
    // The data is set before the load, because Start of the new scene reads it.
    SetTargetedData("Player", StoreKey, store);
    VelmorSceneLoader::LoadPlayerScene();
}

void PlayerController::Start() {
    VelmorSceneControllerBase::Start();
    const auto store = GetTargetedData<PlayerStoresInfo>(StoreKey);
    Log::Info("store id: {0}, name: {1}", store.id, store.name);
    storeNameText.SetText(store.name);
    if (store.id.isEmpty())
        UpdateView();
    else
        Run(Refresh(store.id));
}

Routine PlayerController::Refresh(QString storeId) {
    // A failure shows as a store without players.
    playerData = (co_await Api::CallWithLoading(GetPlayerListApi{storeId})).data;
    excitementImage.SetSprite(ExcitementIcon(playerData.excitement));
    UpdateView();
}

void PlayerController::UpdateView() {
    itemContainer.Clear();
    itemContainer.ScrollToTop();
    for (const Player& player : playerData.TargetPlayer(friendToggle.IsOn())) itemContainer.Add().Initialize(player);
    // This also shows when the friend filter leaves no row.
    noDataText.SetActive(itemContainer.Empty());
}

void PlayerController::OnFriendToggleValuseChanged(bool /*isOn*/) {
    // The list filters what it already has.
    UpdateView();
}

void PlayerController::SelectedPlayer(const Player& player) {
    albumPopup->Show();
    // The lambda captures a copy of the player, since it runs after this reference may have gone.
    albumPopup->Initialize(player, {this, [this, player] { ShowFullScreenImage(player); }});
}

void PlayerController::ShowFullScreenImage(const Player& player) {
    fullScreenImage->ShowFullScreenImage(player.img_url);
}

}  // namespace velmor
