/*
 * Lists the partners, first from the local records and then from the server's answer, and releases
 * them. A row and the confirmation pop-up both end in ReleasePartner, which asks the player, sends
 * the deletion and requests the list again. UpdateView is the one place that builds rows,
 * whichever source the list has.
 */
#include "screens/friends/AvatarBattleController.h"

#include "framework/popup/TextPopup.h"
#include "platform/engine/Screen.h"
#include "server/Api.h"
#include "server/commands/DeleteAvatarBattlePartnerApi.h"

namespace velmor {

void AvatarBattleController::Start() {
    VelmorSceneControllerBase::Start();
    UpdateView(TAvatarBattlePartner::GetAll());
    Api::CallWithLoading(GetAvatarBattlePartnerListApi{}).Complete({this, &AvatarBattleController::OnPartnerList});
}

void AvatarBattleController::OnPartnerList(const ApiResponse<GetAvatarBattlePartnerListData>& response) {
    // After a failed request the rows already shown stay.
    if (ValidateApiResponse(response)) UpdateView(response.data.avatar_battle_cars);
}

void AvatarBattleController::UpdateView(const std::vector<TAvatarBattlePartner>& partners) {
    // Emptied first, because this runs for each list: three local partners followed by two from
    // the server give a count of 2, not 5.
    itemContainer.Clear();
    for (const auto& partner : partners) {
        auto& row = itemContainer.Add();
        row.OnCarImageSelectedWithAvatarBattlePartnerCar = {this, &AvatarBattleController::ShowFullScreenImage};
        row.OnReleasePartner = {this, &AvatarBattleController::ReleasePartner};
        row.InitializeForAvaterBattleCar(partner);
    }
    carOfNumber.SetText(QString::number(itemContainer.Count()));
    noDataText.SetActive(itemContainer.Empty());
}

void AvatarBattleController::ShowFullScreenImage(const TAvatarBattlePartner& partner) {
    fullScreenImage->ShowFullScreenImage(partner.GetImageUrl(Screen::Instance().Height()));
}

// Takes the partner by value, since the routine outlives the call and a new list may remove the
// row that started it.
Routine AvatarBattleController::ReleasePartner(TAvatarBattlePartner partner) {
    const auto answer = co_await TextPopup::Ask(Localize("release_avatar"), Localize("release_avatar_confirm"),
                                                Localize("delete"), Localize("cancel"));
    if (!answer.IsYes()) co_return;

    const auto response = co_await Api::CallWithLoading(DeleteAvatarBattlePartnerApi{partner.car_id});
    // Open only if the release came from the pop-up, as a row calls this routine directly.
    if (releasePopup->IsOpen()) releasePopup->Close();
    // Also after a failure, which may have been only the loss of the answer.
    Api::Call(GetAvatarBattlePartnerListApi{}).Complete({this, &AvatarBattleController::OnPartnerList});
    if (ValidateApiResponse(response))
        TextPopup::Alert(Localize("released_avatar"), Localize("complete_release_avatar"));
}

void AvatarBattleController::ConfirmReleasePartner(const TAvatarBattlePartner& partner) {
    // The pop-up holds its own copy, which lasts even if the list is rebuilt while the player
    // decides.
    releasePopup->partner = partner;
    releasePopup->Show();
}

}  // namespace velmor
