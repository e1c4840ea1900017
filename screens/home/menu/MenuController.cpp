/*
 * Handles the taps that need more than a change of scene: external pages, the questionnaire, the
 * wiping of data and the vote. `Start` settles the state of the debug and questionnaire buttons.
 * The vote is asked of the server at each tap, while the questionnaire comes from
 * `TQuestionnaire`.
 */
#include "screens/home/menu/MenuController.h"

#include "framework/config/VelmorUrl.h"
#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "framework/storage/LocalPrefs.h"
#include "model/UserBasic.h"
#include "model/records/TQuestionnaire.h"
#include "screens/shell/StandardDialogs.h"
#include "server/Api.h"
#include "server/commands/EditUserApi.h"
#include "server/commands/GetMstTopicsApi.h"

namespace velmor {
namespace {

/// Empty while there is no questionnaire to answer.
QString QuestionnairePage() {
    const auto questionnaire = TQuestionnaire::Instance();
    return questionnaire && questionnaire->IsInValidityPeriod() ? questionnaire->site_url : QString();
}

void ClearAllData() {
    // The alert is not awaited: the wipe below goes ahead, and the alert's button then leads to
    // the start scene.
    TextPopup::Alert("データをクリアしました。\nスタート画面からやり直して下さい。", "データクリア完了")
        .YES(&VelmorSceneLoader::LoadStartScene);
    UserBasic::Clear();
    LocalPrefs::Clear();
    DatabaseModel<>::DeleteAll();
}

}  // namespace

void MenuController::Start() {
    VelmorSceneControllerBase::Start();
    debugButton.SetActive(!BaseConfig::IsProduction());
    const bool showQuestionnairePage = !QuestionnairePage().isEmpty();
    questionnaireButton.SetInteractable(showQuestionnairePage);
}

void MenuController::FaqButtonHandler() {
    StandardDialogs::ExternalBrowser(VelmorUrl::FAQ());
}

void MenuController::ContactsButtonHandler() {
    StandardDialogs::ExternalBrowser(VelmorUrl::Contant());
}

void MenuController::QuestionnaireButtonHandler() {
    // The page is looked up again at the tap, because the questionnaire's period may have ended
    // since `Start`; nothing opens then. The visit is reported from the callback handed to the
    // dialog, not at the tap itself.
    if (const QString page = QuestionnairePage(); !page.isEmpty())
        StandardDialogs::ExternalBrowser(page, [] { Api::Call(EditUserApi{QuestionnaireVisitedStatus::Visited}); });
}

void MenuController::DebugButtonHandler() {
    TextPopup::Ask("注）デバッグ用の機能です！!\n\nアプリ内のデータを全てクリアしますか？", "データクリア",
                   "クリアする", Localize("cancel"))
        .YES(&ClearAllData);
}

Routine MenuController::ShowVote() {
    // Held by the routine, so the overlay goes on every way out, the early return after a failed
    // response included.
    const auto overlay = LoadingView::Instance().ShowScoped();
    const auto response = co_await Api::Call(GetMstTopicsApi{});
    if (!ValidateApiResponse(response)) co_return;

    // An answer without a vote, or with one that has not started, ends in the alert.
    if (const auto& vote = response.data.vote; vote && vote->IsStartedVote()) {
        VelmorSceneLoader::LoadVoteScene(true);
        // The overlay stays until this screen has gone.
        co_await While(&IsTransitionProcessing);
    } else {
        TextPopup::Alert(Localize("no_info_to_display"));
    }
}

}  // namespace velmor
