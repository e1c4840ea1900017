/*
 * Lists the selectable icons and sends a tapped one to the server. Once it is accepted and the
 * notice has been dismissed, the id is stored locally and the list is rebuilt.
 */
#include "screens/friends/SelectUserIconController.h"

#include "framework/popup/TextPopup.h"
#include "model/UserBasic.h"
#include "server/Api.h"
#include "server/commands/EditUserApi.h"

namespace velmor {

void SelectUserIconController::Start() {
    VelmorSceneControllerBase::Start();
    UpdateView();
}

void SelectUserIconController::UpdateView() {
    itemContainer.Clear();
    for (const MUserIcon& icon : MUserIcon::GetAllWithRemove())
        itemContainer.Add().Initialize(icon, icon.icon_id == UserBasic::UserIconId(),
                                       {this, &SelectUserIconController::SelectedUserIcon});
}

Routine SelectUserIconController::SelectedUserIcon(int iconId) {
    // On a failed call the stored id and the marked row stay as they were.
    if (!ValidateApiResponse(co_await Api::CallWithLoading(EditUserApi{{}, {}, iconId}))) co_return;

    co_await TextPopup::Alert(Localize("icon_registered_complete"), Localize("icon_selected_complete"));
    UserBasic::SetUserIconId(iconId);
    UpdateView();
}

}  // namespace velmor
