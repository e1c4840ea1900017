#include "framework/app/LifeCycleEvent.h"
#include "framework/popup/PopupManager.h"
#include "model/UserBasic.h"
#include "model/records/TQuestionnaire.h"
#include "model/records/TUserStatus.h"
#include "platform/engine/Screen.h"
#include "standin/world/State.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

constexpr int NewCards = 2;

void SignInWithTheQuestionnaireDue(Driver& app) {
    app.World().Edit(app.UniqueId(), [](standin::Account& account) { account.questionnaireVisited = false; });
    app.SignIn();
    // The flag lives in an object shared by the whole process, so a value left from before would
    // keep the question away.
    LifeCycleEvent::Instance().isQuestionnaireAnswerLater = false;
}

/// Signs the veteran in with the questionnaire, tournament news and new scratch cards still to hear of.
void SignInWithNoticesDue(Driver& app) {
    SignInWithTheQuestionnaireDue(app);
    UserBasic::SaveTamvaleMessage(0, TamvaleNews::Message::None);
    // Lowers the stored count after signing in, so that the server's count is higher by two: with
    // 12 stored it becomes 10, and the page reports 2 new cards.
    UserBasic::SetScratchCardPossessionCount(UserBasic::ScratchCardPossessionCount() - NewCards);
}

bool AsksForTheQuestionnaire(Driver& app) {
    return app.Message() == TQuestionnaire::Instance()->message;
}

bool TellsOfTheTournament(Driver& app) {
    return app.Message().contains("store tournament");
}

TEST(TopNotices, ComeInTheirOrderAndOnlyOnce) {
    Driver app;
    SignInWithNoticesDue(app);
    UserBasic::SetIsPlayVisibilitySet(false);
    app.Open("Top");

    EXPECT_TRUE(app.Message().startsWith("Choose who may see"));
    app.Confirm();
    // The settings popup is open with no message over it, so the questionnaire waits until the
    // choice is registered.
    EXPECT_TRUE(app.IsOn("PopupSharedSetting/toggles/2"));
    EXPECT_EQ(app.Message(), "");
    app.Tap("registerButton");
    app.Confirm();

    ASSERT_TRUE(AsksForTheQuestionnaire(app));
    app.Confirm();
    EXPECT_EQ(app.server.LastCommand("EditUser")["is_questionnaire_visited"], true);
    EXPECT_EQ(app.devices.opener.opened, QStringList(TQuestionnaire::Instance()->site_url));

    ASSERT_TRUE(TellsOfTheTournament(app));
    app.Decline();
    EXPECT_EQ(app.Text("ScratchItemPopup/scratchCountText"), QString::number(NewCards));
    EXPECT_TRUE(app.IsVisible("ScratchItemPopup"));
    app.Decline();

    app.Open("Top");
    EXPECT_FALSE(PopupManager::ExistOpenedPopup());
}

TEST(TopNotices, TheQuestionnaireReturnsAfterTheBackgroundAndItsErrorIsNotOverwritten) {
    Driver app;
    SignInWithTheQuestionnaireDue(app);
    app.Open("Top");
    ASSERT_TRUE(AsksForTheQuestionnaire(app));
    app.Decline();
    app.Open("Top");
    EXPECT_EQ(app.Message(), "");

    // Going to the background ends the "later" given above, so the question comes back.
    Screen::Instance().paused(true);
    // Makes the tournament news due as the next notice; it has to wait until the error from
    // EditUser is closed. The questionnaire's site is not opened after that failure.
    UserBasic::SaveTamvaleMessage(0, TamvaleNews::Message::None);
    app.server.On("EditUser").Fail(500, "Not saved");
    app.Open("Top");
    app.Confirm();
    EXPECT_TRUE(app.Message().startsWith("Not saved"));
    EXPECT_TRUE(app.devices.opener.opened.isEmpty());
    app.Confirm();
    EXPECT_TRUE(TellsOfTheTournament(app));
}

TEST(TopNotices, AQuestionnaireThatIsOverOrWithoutAStatusIsSkipped) {
    Driver app;
    SignInWithTheQuestionnaireDue(app);
    app.server.On("GetQuestionnaire").Edit([](Json& data) { data["end_at"] = 5; });
    app.Open("Top");
    EXPECT_EQ(app.Message(), "");

    // This questionnaire is still running, so only the missing user status, whose reload fails
    // too, can keep it away.
    TQuestionnaire::ReplaceAll(TQuestionnaire{.end_at = std::numeric_limits<quint32>::max(), .message = "Tell us"});
    TUserStatus::Clear();
    app.server.On("GetUserStatus").Fail(500);
    app.Open("Top");
    EXPECT_EQ(app.Message(), "");
}

TEST(TopNotices, TournamentNewsIsStoredAsShownWhenItLeadsAwayAndNothingFollows) {
    Driver app;
    SignInWithNoticesDue(app);
    app.Open("Top");
    // Puts the questionnaire off and then follows the tournament news to its ranking page. The new
    // cards, though due, do not pop up there.
    app.Decline();
    app.Confirm();
    EXPECT_NE(UserBasic::LoadTamvaleMessage().tamvaleMessage, TamvaleNews::Message::None);
    EXPECT_EQ(app.Scene(), "RankingTamvale");
    EXPECT_FALSE(PopupManager::ExistOpenedPopup());
}

TEST(TopNotices, NewCardsWaitForTheTutorialWhichHidesTheMap) {
    Driver app;
    app.SignIn();
    UserBasic::SetScratchCardPossessionCount(0);
    // The answer is held back until the tutorial is open, so the new cards become known while it
    // covers the page.
    app.server.On("GetScratchStatus").Stall();
    app.Open("Top");
    app.Tap("scratchHelpButton");
    app.server.Release();
    app.Wait(2);
    EXPECT_FALSE(app.IsVisible("ScratchItemPopup"));
    EXPECT_FALSE(app.IsVisible("tileMap"));

    app.Back();
    app.Wait(1);
    EXPECT_TRUE(app.IsVisible("ScratchItemPopup"));
    app.Decline();
    EXPECT_TRUE(app.IsVisible("tileMap"));
}

TOUR(TopNotices) {
    SignInWithNoticesDue(app);
    UserBasic::SetIsPlayVisibilitySet(false);
    app.Open("Top");
    app.Snapshot("play-visibility");
    app.Confirm();
    app.Tap("PopupSharedSetting/closeButton");
    // The names must follow the order of the notices, since each Decline brings up the next one.
    for (const char* notice : {"questionnaire", "tournament-news", "new-cards"}) {
        app.Snapshot(notice);
        app.Decline();
    }
}

}  // namespace
}  // namespace velmor
