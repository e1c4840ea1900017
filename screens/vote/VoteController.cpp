/*
 * Runs the front page of the vote. Refresh fetches the vote but draws the first stored record, so
 * a failed request can still show an earlier one. UpdateView keeps what it draws in `voteData`,
 * which the banner, the rules and the hand-over of the id depend on. The other buttons load the
 * next scene and unload this one.
 */
#include "screens/vote/VoteController.h"

#include "framework/popup/TextPopup.h"
#include "model/UserBasic.h"
#include "screens/shell/StandardDialogs.h"
#include "screens/vote/VoteBallotController.h"
#include "server/Api.h"
#include "server/commands/GetVoteApi.h"

namespace velmor {

namespace {

// Refresh waits on the returned state before it draws; the rule button ignores it.
PopupState ShowRules(const TVote& vote) {
    return TextPopup::Alert(vote.how_to_use, Localize("vote_rule_tite"));
}

// Year, month and day go in as six separate parts, start first, so the localized text decides
// their order and separators.
QString PeriodText(const TVote& vote) {
    const QDateTime start = RecordFormat::LocalTime(vote.expiration_start_at);
    const QDateTime close = RecordFormat::LocalTime(vote.expiration_close_at);
    return LocalizeFormat("vote_expiration_date", start.toString("yyyy"), start.toString("MM"), start.toString("dd"),
                          close.toString("yyyy"), close.toString("MM"), close.toString("dd"));
}

}  // namespace

void VoteController::Start() {
    VelmorSceneControllerBase::Start();
    Run(Refresh());
}

Routine VoteController::Refresh() {
    const auto response = co_await Api::CallWithLoading(GetVoteApi{});
    const bool succeeded = ValidateApiResponse(response);
    const auto vote = TVote::GetFirst();
    // Without a stored vote `voteData` stays empty, so the banner and rule buttons do nothing.
    if (!vote) co_return;

    if (succeeded && !UserBasic::IsShowVoteRule()) {
        // Set before the wait, so leaving while the rules are open doesn't bring them up again
        // next time.
        UserBasic::SetIsShowVoteRule(true);
        co_await ShowRules(*vote);
    }
    UpdateView(*vote);
    // The stored vote has told of its daily vote already.
    if (response.data.have_todays_voting) {
        TextPopup::Instance().Show(Localize("vate_todays_voting_message"), Localize("vate_todays_voting_title"),
                                   ButtonType::CustomYes, "CLOSE");
    }
}

void VoteController::UpdateView(const TVote& vote) {
    voteData = vote;
    period.SetActive(true);
    expirationText.SetText(PeriodText(vote));
    statusText.SetText(vote.StatusString());
    statusText.SetColor(TVote::VoteStatusColor(vote.Status()));
    voteNumberText.SetText(QString::number(vote.PossessionVotingNumber()));
    bannerImage.Load(vote.ImageUrl());
}

void VoteController::HandOverVoteId() {
    // The id goes into the scene data under the key from which
    // VoteBallotControllerBase::ShowCandidate reads it, so this has to come before the next scene
    // is used.
    if (voteData) SetData(VoteBallotControllerBase::VoteIdKey, voteData->id);
}

void VoteController::Leave() {
    VelmorSceneLoader::UnloadScene(SceneName());
}

void VoteController::BannerButtonHandler() {
    if (voteData) StandardDialogs::ExternalBrowser(voteData->official_site_url);
}

void VoteController::RuleButtonHandler() {
    if (voteData) ShowRules(*voteData);
}

void VoteController::VoteButtonHandler() {
    HandOverVoteId();
    VelmorSceneLoader::LoadVoteCondidateScene();
    Leave();
}

void VoteController::RankingButtonHandler() {
    HandOverVoteId();
    VelmorSceneLoader::LoadVoteRankingScene();
    Leave();
}

void VoteController::VoteHistoryButtonHandler() {
    VelmorSceneLoader::LoadVoteHistoryScene();
    Leave();
}

}  // namespace velmor
