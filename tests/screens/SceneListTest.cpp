/*
 * Checks that the scene loader and the list of registered scenes agree. One test calls every load
 * operation in turn and notes the scene that each one opens, then compares the names with those
 * the engine has registered. A blank scene is opened between the calls, so that each change of
 * scene can be seen. A new screen needs an entry in `Operations`, or the comparison fails.
 */
#include "framework/popup/PopupManager.h"
#include "screens/shell/VelmorSceneController.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using Loader = VelmorSceneLoader;

// A controller that adds nothing of its own, for a scene that serves purely as a neutral place
// between two operations.
struct BlankController : VelmorSceneController<BlankController> {};

/// Every operation but `LoadRewardListScene`, which has no screen. The start screen is last, as it may wipe the tables.
std::vector<void (*)()> Operations() {
    // The list holds plain function pointers. Operations that take arguments are wrapped in
    // lambdas without captures, which convert to such pointers, and these fix the arguments.
    return {
        &Loader::LoadTopScene,
        &Loader::LoadGarageScene,
        &Loader::LoadFriendGarageScene,
        &Loader::LoadCarDeleteScene,
        &Loader::LoadSelectBgmScene,
        &Loader::LoadLoginScene,
        &Loader::LoadIntroductionScene,
        &Loader::LoadTopicsScene,
        &Loader::LoadMyPageScene,
        &Loader::LoadLicenseEditScene,
        &Loader::LoadRegisterIdScene,
        &Loader::LoadReadAccessCodeScene,
        &Loader::LoadTimelineScene,
        &Loader::LoadTitleEditScene,
        &Loader::LoadRankingSelectScene,
        &Loader::LoadRankingCompetitionScene,
        &Loader::LoadRankingVsOverseaAvatarScene,
        &Loader::LoadRankingMonthlyTAScene,
        &Loader::LoadRankingTAScene,
        &Loader::LoadRankingFilterCourseScene,
        &Loader::LoadRankingFilterEventScene,
        &Loader::LoadRankingFilterMakerAndModelScene,
        &Loader::LoadRankingFilterPrefectureScene,
        &Loader::LoadRankingFilterRankZoneScene,
        &Loader::LoadRankingTamvaleScene,
        &Loader::LoadFriendScene,
        &Loader::LoadFriendAddReadQRCodeScene,
        &Loader::LoadSelectUserIconScene,
        +[] { Loader::LoadCheckInScene(35.68f, 139.77f); },
        &Loader::LoadStoreDetailScene,
        &Loader::LoadPlayerScene,
        &Loader::LoadMenuScene,
        &Loader::LoadTicketBoxScene,
        &Loader::LoadTicketBoxSelectCarScene,
        &Loader::LoadBgmDetailScene,
        &Loader::LoadAvatarBattleScene,
        &Loader::LoadAvatarBattleFriendScene,
        &Loader::LoadAboutAppScene,
        &Loader::LoadCampaignScene,
        &Loader::LoadScratchScene,
        &Loader::LoadAlbumScene,
        &Loader::LoadSelectGarageImageScene,
        &Loader::LoadRankingTamvaleStoreScene,
        &Loader::LoadFriendAddMyQRCodeScene,
        &Loader::LoadEventMileScene,
        &Loader::LoadMileHistoryScene,
        &Loader::LoadTicketHistoryScene,
        &Loader::LoadAvatarBattleFriendCarScene,
        &Loader::LoadSettingScene,
        &Loader::LoadRestoreWebScene,
        &Loader::LoadSelectBgImageScene,
        &Loader::LoadSelectCarImageScene,
        &Loader::LoadSelectLicensePartsCategoryScene,
        &Loader::LoadSelectLicenseTitleScene,
        &Loader::LoadSelectLicensePartsScene,
        &Loader::LoadReturnScene,
        &Loader::LoadBattleRecordScene,
        &Loader::LoadRankingTop20InTheStoreScene,
        &Loader::LoadRankingFilterTamvaleEventScene,
        &Loader::LoadVoteCondidateScene,
        &Loader::LoadVoteHistoryScene,
        &Loader::LoadVoteRankingScene,
        &Loader::LoadMileScene,
        [] { Loader::LoadCarDetailScene(1); },
        [] { Loader::LoadTopicsWebScene("https://example.invalid/"); },
        [] { Loader::LoadFullScreenWebScene(Loader::FullScreenWebViewType::Car); },
        [] { Loader::LoadHarrowlindeIdSignupWebScene("token"); },
        [] { Loader::LoadVoteScene(false); },
        &Loader::LoadStartScene,
    };
}

// The screens get none of the data that their openers would hand over, and must stand that too.
TEST(SceneList, TheLoaderOpensEveryRegisteredSceneAndNamesNoOther) {
    Driver app;
    app.SignIn();
    // The names are read before the blank scene is registered, so it is not expected among the
    // opened ones.
    const QStringList registered = Engine::Instance().SceneNames();
    Engine::Instance().RegisterScene<BlankController>("Blank", "Page");

    QStringList opened;
    for (const auto operation : Operations()) {
        // A screen opened without its data may leave a popup behind, which must not carry over
        // into the next round.
        PopupManager::CloseAllPopups();
        app.Open("Blank");
        operation();
        // Each round adds one name, so the size of `opened` is the index of the operation that
        // failed to leave the blank scene.
        ASSERT_TRUE(app.StepUntil([&] { return app.Scene() != "Blank"; })) << "operation " << opened.size();
        // The name is noted before the app settles, so a screen that moves on by itself still
        // counts as the one that was opened.
        opened << app.Scene();
        app.Settle();
    }
    // The order is free but the counts are not: a scene opened twice fails the test just as a
    // missing one does.
    EXPECT_THAT(opened, testing::UnorderedElementsAreArray(registered));
}

/// No screen leads to the monthly ranking.
TOUR(RankingMonthly) {
    // The scene is opened by name, since there is no button for the tour to tap.
    app.Open("RankingMonthlyTA");
    app.Snapshot();
}

}  // namespace
}  // namespace velmor
