/*
 * Offers the visibility values as toggles and saves the chosen one on the server. The toggle's
 * index, the number of the `PlayVisibilityType` and the position in `SavedMessageKeys` are the
 * same number, so all three must keep one order.
 */
#include "screens/home/menu/PopupSharedSetting.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "screens/shell/ResponseChecks.h"
#include "server/Api.h"
#include "server/commands/EditUserApi.h"

namespace velmor {
namespace {

/// In the order of `PlayVisibilityType`.
constexpr std::array SavedMessageKeys{"shared_setting_message_private", "shared_setting_message_friend",
                                      "shared_setting_message_public"};

}  // namespace

void PopupSharedSetting::Initialize(PlayVisibilityType sharedSetting, Callback<PlayVisibilityType> action,
                                    Callback<> finisedAction) {
    // A value that this version does not know is offered as the most private one.
    const bool isKnown = static_cast<size_t>(sharedSetting) < SavedMessageKeys.size();
    // With three keys, 2 is kept, while 7 selects `Private`.
    toggles.SetIndex(static_cast<int>(isKnown ? sharedSetting : PlayVisibilityType::Private));
    this->action = std::move(action);
    this->finisedAction = std::move(finisedAction);
}

void PopupSharedSetting::Close() {
    // The callback runs while the pop-up is still open; the base class then closes it.
    finisedAction();
    PopupManager::Close();
}

void PopupSharedSetting::RegisterButtonHandler() {
    // Without the registration nothing is sent, and the pop-up stays open under the warning.
    if (UserBasic::IsZeltagRegistered())
        Run(UpdatePlayVisibilityType());
    else
        TextPopup::Alert(Localize("play_visibility_warning_message"), Localize("play_visibility_warning_title"));
}

Routine PopupSharedSetting::UpdatePlayVisibilityType() {
    // Read once before the wait, so that the request, `action` and the message all speak of the
    // same choice: index 2 ends with "shared_setting_message_public".
    const int index = toggles.Index();
    const auto playVisibilityType = static_cast<PlayVisibilityType>(index);
    if (ValidateApiResponse(co_await Api::CallWithLoading(EditUserApi{playVisibilityType}))) {
        // Reached only when the server has accepted the value; after a failure the routine goes
        // straight to `Close`.
        action(playVisibilityType);
        UserBasic::SetIsPlayVisibilitySet(true);
        co_await TextPopup::Alert(Localize(SavedMessageKeys.at(index)), Localize("shared_setting_title"));
    }
    Close();
}

}  // namespace velmor
