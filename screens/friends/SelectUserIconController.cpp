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
    for (const MUserIcon& icon : MUserIcon::GetAllWithRemove()) {
        const int id = icon.icon_id;
        itemContainer.Add().Initialize(icon, id == UserBasic::UserIconId(),
                                       {this, [this, id] { return SelectedUserIcon(id); }});
    }
}

Routine SelectUserIconController::SelectedUserIcon(int iconId) {
    if (!ValidateApiResponse(co_await Api::CallWithLoading(EditUserApi{{}, {}, iconId}))) co_return;

    co_await TextPopup::Alert(Localize("icon_registered_complete"), Localize("icon_selected_complete"));
    UserBasic::SetUserIconId(iconId);
    UpdateView();
}

}  // namespace velmor
