/*
 * Links the maker account and the card, with UserBasic as the shared state that decides what is
 * shown and offered. Start draws what is already known, then UpdateView asks the server and draws
 * again. A code from either pop-up goes through RegisterZelvatagcard, and success leads back to
 * UpdateView. Scene data carries a link begun by HarrowlindeIdButtonHandler to a later UpdateView,
 * which then decides whether to release the old card and offer registration.
 */
#include "screens/account/RegisterIdController.h"

#include "framework/config/VelmorUrl.h"
#include "framework/popup/TextPopup.h"
#include "framework/util/VelmorUtil.h"
#include "model/UserBasic.h"
#include "model/records/TAvatarBattlePartner.h"
#include "model/records/TCar.h"
#include "model/records/TCarDetail.h"
#include "model/records/TReservationCarDelete.h"
#include "model/records/TScratchItemBox.h"
#include "model/records/TScratchStatus.h"
#include "model/records/TTimeline.h"
#include "screens/account/HlidRelateWebViewController.h"
#include "screens/shell/StandardDialogs.h"
#include "server/Api.h"
#include "server/commands/GetUserStatusApi.h"
#include "server/commands/RegisterArCardApi.h"
#include "server/commands/ReleaseArCardApi.h"

namespace velmor {

void RegisterIdController::Start() {
    VelmorSceneControllerBase::Start();
    accessCodePopup->onRegister = {this, &RegisterIdController::RegisterZelvatagAndUpdateView};
    // Both pop-ups report to one handler, so a typed code and a chosen card are registered in the
    // same way.
    multipleAccessCodePopup->onRegister = accessCodePopup->onRegister;
    UpdateIllustration();
    Run(UpdateView());
}

void RegisterIdController::UpdateIllustration() {
    Root().Set("hasAccount", UserBasic::IsHlIdRegistered());
    Root().Set("hasCard", UserBasic::IsZeltagRegistered());

    const bool isComplete = UserBasic::IsIdRegistered();
    connectionStatusLabel.SetText(isComplete ? Localize("complete_link") + "!!" : Localize("link_incomplete"));
    infoText.SetText(Localize(isComplete ? "registerid_link_completed_information" : "registerid_no_link_information"));
}

Routine RegisterIdController::UpdateView() {
    // A completed registration also leads here, and the pop-up that it came from may still be
    // open.
    if (accessCodePopup->IsOpen()) accessCodePopup->Close();
    if (multipleAccessCodePopup->IsOpen()) multipleAccessCodePopup->Close();
    // A failure ends here with both scene flags untouched, so a later pass can still act on them.
    if (!ValidateApiResponse(co_await Api::CallWithLoading(GetUserStatusApi{}))) co_return;
    UpdateIllustration();

    // Without this flag the pass is a plain refresh. It is deleted before the steps below, so that
    // the next refresh does not offer registration again.
    if (!GetData<bool>(HlidRelateWebViewController::ZelvatagRegister)) co_return;
    DeleteData(HlidRelateWebViewController::ZelvatagRegister);

    // A player who had a card but no account stored true here, so the card is released first and
    // then offered for registration. With false the release is skipped.
    if (GetData<bool>(UsedCardLinkageOnly) && UserBasic::IsZeltagRegistered()) {
        if (!co_await ReleaseZelvatagcard()) co_return;
        UpdateIllustration();
    }
    DeleteData(UsedCardLinkageOnly);
    co_await ShowPopupToRegisterAccessCode();
}

void RegisterIdController::HarrowlindeIdButtonHandler() {
    if (UserBasic::IsHlIdRegistered()) {
        TextPopup::Ask(Localize("login_completed"), Localize("hlid_related"), Localize("go_to_website"), "CANCEL")
            .YES([] { StandardDialogs::ExternalBrowser(VelmorUrl::HarrowlindeIdWeb()); });
    } else {
        // Noted before the login, because afterwards UpdateView could not tell that the card came
        // before the account. Storing false as well replaces what an abandoned attempt left.
        SetData(UsedCardLinkageOnly, UserBasic::IsZeltagRegistered());
        loginPopup->Show();
    }
}

// The card is checked first, so a player who has one without an account can still release it. With
// neither, only a message is shown.
Routine RegisterIdController::ZelvatagcardIdButtonHandler() {
    if (UserBasic::IsZeltagRegistered())
        co_await OfferRelease();
    else if (UserBasic::IsHlIdRegistered())
        co_await ShowPopupToRegisterAccessCode();
    else
        TextPopup::Alert(Localize("readAccessCode_sign_up_message"), Localize("readAccessCode_sign_up_title"));
}

QString RegisterIdController::WithRegisteredCode(const QString& messageKey) {
    return Localize(messageKey) + "\n\n" + VelmorUtil::FormatAccessCodeString(UserBasic::RegisteredZeltagAccessCode());
}

// Asks twice, first with the offer and then with a confirmation that carries the notes. Without a
// yes to both, nothing is sent.
Routine RegisterIdController::OfferRelease() {
    const auto offer = co_await TextPopup::Ask(WithRegisteredCode("readAccessCode_registered_message"),
                                               Localize("readAccessCode_registered_title"), Localize("unregister"),
                                               Localize("cancel"));
    if (!offer.IsYes()) co_return;

    const auto confirmation = co_await TextPopup::Instance().Show(
        WithRegisteredCode("release_zelvatag_card"), Localize("release_confirm"), Localize("zelvatag_card_notes"),
        ButtonType::CustomYesNo, "OK", Localize("cancel"));
    if (!confirmation.IsYes()) co_return;

    if (co_await ReleaseZelvatagcard()) {
        UpdateIllustration();
        TextPopup::Alert(Localize("zelvatag_card_release"), Localize("release_complete"));
    }
    // The refresh would cover the box that tells the outcome, and its own failure would replace it.
    co_await While([] { return TextPopup::Instance().IsActive(); });
    // The box stays for as long as the player likes, and a scene change may have begun meanwhile.
    // The refresh is then skipped.
    if (!IsTransitionProcessing()) co_await UpdateView();
}

Routine RegisterIdController::ShowPopupToRegisterAccessCode() {
    // The card button comes here only with an account, but UpdateView does not check for one. In
    // that case the card list is not requested and the code has to be typed.
    if (!UserBasic::IsHlIdRegistered()) co_return accessCodePopup->Show();

    const auto response = co_await Api::CallWithLoading(GetRegisteredHlCardsApi{});
    if (!response.Success()) {
        // HlidUnRegistered ends quietly, while other failures show the response's message.
        if (response.error != VelmorErrorCode::HlidUnRegistered) TextPopup::Alert(response.message);
    } else if (response.data.hl_cards.empty()) {
        accessCodePopup->Show();
    } else {
        multipleAccessCodePopup->Initialize(response.data.hl_cards);
        multipleAccessCodePopup->Show();
    }
}

// Gives no errorAction, so after a refusal or a failure there is no refresh and the pop-up is not
// closed from here.
Routine RegisterIdController::RegisterZelvatagAndUpdateView(QString accessCode) {
    return RegisterZelvatagcard(std::move(accessCode), {this, &RegisterIdController::UpdateView});
}

// Static and driven by callbacks, so that the camera screen can use it too: there completion
// leaves the screen and an error starts the camera again. Each path ends in exactly one of the two
// callbacks, after the boxes it awaits.
Routine RegisterIdController::RegisterZelvatagcard(QString accessCode, Callback<> completeAction,
                                                   Callback<> errorAction) {
    // The grouped form serves as the check, where empty means a code that cannot be used, and as
    // the text to confirm. The request sends accessCode as it came in.
    const QString grouped = VelmorUtil::FormatAccessCodeString(accessCode);
    if (grouped.isEmpty()) {
        co_await TextPopup::Alert(Localize("enter_20_digit_access_code"));
        co_return errorAction();
    }

    const auto confirmation =
        co_await TextPopup::Instance().Show(grouped + "\n\n" + Localize("readAccessCode_confirm_register_message"),
                                            Localize("readAccessCode_confirm_register_title"), ButtonType::OkCancel);
    if (!confirmation.IsYes()) co_return errorAction();

    if (const auto response = co_await Api::CallWithLoading(RegisterArCardApi{accessCode}); !response.Success()) {
        co_await ShowError(response);
        co_return errorAction();
    }
    co_await TextPopup::Alert(Localize("readAccessCode_complete_register_message"),
                              Localize("readAccessCode_complete_register_title"));
    completeAction();
}

Task<bool> RegisterIdController::ReleaseZelvatagcard() {
    if (!ValidateApiResponse(co_await Api::CallWithLoading(ReleaseArCardApi{}))) co_return false;

    // Reached only after the server has accepted the release, so a failure leaves the local
    // records as they were. The tables go together with the code because screens read them
    // directly: the partner list, for one, shows its local records before the server answers.
    UserBasic::SetRegisteredZeltagAccessCode({});
    TCarDetail::Clear();
    TCar::Clear();
    TTimeline::Clear();
    TAvatarBattlePartner::Clear();
    TReservationCarDelete::Clear();
    TScratchStatus::Clear();
    TScratchItemBox::Clear();
    co_return true;
}

}  // namespace velmor
