#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/Text.h"
#include "screens/account/HarrowlindeIdLoginPopup.h"
#include "screens/account/MultipleAccessCodePopup.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Shows whether the maker account is linked and a card registered, and is where the player changes either.
class RegisterIdController : public VelmorSceneController<RegisterIdController> {
public:
    /// Confirms the code with the player and registers it. `errorAction` runs whenever that does not come about.
    static Routine RegisterZelvatagcard(QString accessCode, Callback<> completeAction, Callback<> errorAction = {});
    /// A message with the registered card's code beneath it.
    static QString WithRegisteredCode(const QString& messageKey);

private:
    /// Scene data: the link under way began with a card but no account, so the card must be registered anew.
    static constexpr const char* UsedCardLinkageOnly = "usedCardLinkageOnly";

    void Start() override;

    void UpdateIllustration();
    Routine UpdateView();
    void HarrowlindeIdButtonHandler();
    Routine ZelvatagcardIdButtonHandler();
    Routine OfferRelease();
    Routine ShowPopupToRegisterAccessCode();
    Routine RegisterZelvatagAndUpdateView(QString accessCode);
    static Task<bool> ReleaseZelvatagcard();

    Button hlidButton{this, "hlidButton", &RegisterIdController::HarrowlindeIdButtonHandler};
    Button zelvatagButton{this, "zelvatagButton", &RegisterIdController::ZelvatagcardIdButtonHandler};
    Text connectionStatusLabel{this, "connectionStatusLabel"};
    Text infoText{this, "infoText"};
    Child<HarrowlindeIdLoginPopup> loginPopup{this, "loginPopup"};
    Child<AccessCodePopup> accessCodePopup{this, "accessCodePopup"};
    Child<MultipleAccessCodePopup> multipleAccessCodePopup{this, "multipleAccessCodePopup"};
};

}  // namespace velmor
