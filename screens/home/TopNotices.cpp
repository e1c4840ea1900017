/*
 * Runs the page's notices in a fixed order, each finished before the condition of the next is
 * tested. Each notice waits with UntilUndisturbed before it shows anything, so the pop-ups neither
 * overlap nor appear over another scene. What the player answers is remembered in different
 * places: on the server, in the user data or in the life cycle object.
 */
#include "screens/home/TopNotices.h"

#include "framework/app/LifeCycleEvent.h"
#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "model/records/TQuestionnaire.h"
#include "model/records/TScratchStatus.h"
#include "model/records/TUserStatus.h"
#include "platform/device/Opener.h"
#include "screens/home/menu/PopupSharedSetting.h"
#include "screens/scratch/ScratchItemPopup.h"
#include "screens/scratch/ScratchTutorialView.h"
#include "screens/shell/ResponseChecks.h"
#include "screens/shell/VelmorSceneLoader.h"
#include "server/Api.h"
#include "server/TamvaleNewsDesk.h"
#include "server/commands/EditUserApi.h"

namespace velmor::TopNotices {
namespace {

constexpr int QuestionnaireButtonFontSize = 28;
constexpr double TutorialCheckSeconds = 0.5;

/// Pop-ups outlive the scene. When the page is being left this wait never ends, as the routine goes with the page.
Wait UntilUndisturbed() {
    return While([] {
        // A message box that is fading out has yet to act on its answer.
        const TextPopup* box = TextPopup::FindInstance();
        // One of these conditions is enough to hold a notice back. The scene's name covers the
        // time after a change, when no transition is running any more.
        return (box && box->IsActive()) || PopupManager::ExistOpenedPopup() ||
               SceneController::IsTransitionProcessing() || Engine::Instance().ActiveSceneName() != "Top";
    });
}

bool IsShowPlayVisibilityPopup() {
    return UserBasic::IsZeltagRegistered() && !UserBasic::IsPlayVisibilitySet();
}

Routine ShowPlayVisibilityPopup() {
    co_await UntilUndisturbed();
    const auto answer =
        co_await TextPopup::Instance().Show(Localize("play_visibility_message"), Localize("play_visibility_title"),
                                            ButtonType::CustomYes, Localize("set_up"));
    if (!answer.IsYes()) co_return;

    auto& setting = PopupSharedSetting::Instance();
    // The setting opens with Public chosen beforehand.
    setting.Initialize(PlayVisibilityType::Public, {});
    setting.Show();
    // Waits for the setting to close, as otherwise the next notice would be tested while it is
    // still open.
    co_await UntilUndisturbed();
}

bool IsShowQuestionnairePopup() {
    const auto questionnaire = TQuestionnaire::Instance();
    const auto status = TUserStatus::Instance();
    // Both records must exist, which also allows ShowAll to dereference the questionnaire.
    return questionnaire && questionnaire->IsInValidityPeriod() && status && !status->is_questionnaire_visited &&
           !LifeCycleEvent::Instance().isQuestionnaireAnswerLater;
}

// Holds a copy, so the text and the address stay the same through the waits even if the stored
// record changes.
Routine ShowQuestionnairePopup(TQuestionnaire questionnaire) {
    co_await UntilUndisturbed();
    const auto answer = co_await TextPopup::Instance().Show(
        questionnaire.message, questionnaire.title, ButtonType::CustomYesNo, Localize("answer_questinnaire"),
        Localize("answer_questinnaire_later"), QuestionnaireButtonFontSize);
    // Only an explicit no postpones the question. An answer that is neither yes nor no sets
    // nothing, so it can be asked again on the next visit.
    if (answer.IsNo()) LifeCycleEvent::Instance().isQuestionnaireAnswerLater = true;
    if (!answer.IsYes()) co_return;

    // The visit is recorded first, and the site opens only if that answer passes the check. After
    // a failure the questionnaire is not marked and can come up again.
    const auto response = co_await Api::CallWithLoading(EditUserApi{QuestionnaireVisitedStatus::Visited});
    if (ValidateApiResponse(response)) Opener::Instance().Open(questionnaire.site_url);
}

Routine ShowTamvalePopup(TTamvaleSchedule schedule) {
    const TamvaleNews news = co_await TamvaleNewsDesk::NewMessage(schedule);
    // Without news the routine ends before it waits for anything.
    if (news.type == TamvaleNews::Message::None) co_return;

    co_await UntilUndisturbed();
    const auto answer =
        co_await TextPopup::Ask(news.TextMessage(), Localize("velmor_tamvale"), Localize("goto_ranking"), "CLOSE");
    // Saved after any answer, yes or not, and before the scene changes. If the page goes away
    // while the question is open, nothing is saved.
    UserBasic::SaveTamvaleMessage(news.competition_id, news.type);
    if (answer.IsYes()) VelmorSceneLoader::LoadRankingTamvaleScene();
}

bool IsScratchTutorialOpen() {
    const ScratchTutorialView* tutorial = ScratchTutorialView::FindInstance();
    return tutorial && tutorial->IsActive();
}

Routine ShowGetScrathCardPopup(int newScratchCount) {
    // A count of zero or less shows nothing and does not wait.
    if (newScratchCount <= 0) co_return;

    while (IsScratchTutorialOpen()) co_await Seconds(TutorialCheckSeconds);
    // The tutorial is polled separately above because this wait does not look for it.
    co_await UntilUndisturbed();
    ScratchItemPopup::Instance().Show();
    ScratchItemPopup::Instance().Initialize(newScratchCount);
}

}  // namespace

Routine ShowAll() {
    if (IsShowPlayVisibilityPopup()) co_await ShowPlayVisibilityPopup();
    if (IsShowQuestionnairePopup()) co_await ShowQuestionnairePopup(*TQuestionnaire::Instance());
    if (const auto schedule = TTamvaleSchedule::GetNewestValidShedule()) co_await ShowTamvalePopup(*schedule);
    // If the tournament notice has just started a scene change, this one stays in its wait and
    // goes with the page.
    if (const auto status = TScratchStatus::GetFirst()) co_await ShowGetScrathCardPopup(status->new_scratch_count);
}

}  // namespace velmor::TopNotices
