/*
 * Turns calls from screens into scene changes of three kinds. `PushScene` and `ModalScene` add to
 * the history without a fade, `AddAdditiveScene` lays a scene over the loaded ones, and
 * `LoadTopScene` starts again with an empty history. How a scene was opened decides how it is
 * left: by `LoadHistoryBackScene` for the history, by `UnloadScene` for an additive one.
 * Operations that need no more than a scene name are written inline; the gated ones and those with
 * data for the screen are only declared. Every function is static, so a screen needs no object to
 * call them.
 */
#pragma once

#include "framework/config/VelmorConfig.h"
#include "screens/shell/CarDetailType.h"
#include "screens/shell/SceneController.h"

namespace velmor {

// A declaration is enough because the header only passes `CheckInData` by reference; code that
// builds one must include its definition.
struct CheckInData;

/// The only way by which a screen opens another: one operation for each, which knows its scene, its transition, the
/// data it needs and whether the player may go there.
class VelmorSceneLoader : public SceneController {
public:
    // The argument of `LoadFullScreenWebScene`: callers name a kind of page there, whereas
    // `LoadTopicsWebScene` takes the address itself.
    enum class FullScreenWebViewType { Car, Course, ItemList, Bgm, Opinion };
    using FunctionBlockType = VelmorConfig::FunctionBlockType;

    // Enters the history, so that `LoadHistoryBackScene` can lead back from the scene.
    static void PushScene(const QString& scene) { LoadSceneHistoryWithoutFade(scene); }
    // Does exactly what `PushScene` does, so a change to that function reaches the modal screens
    // too.
    static void ModalScene(const QString& scene) { PushScene(scene); }
    /// Opens a scene over the loaded ones, outside the history. It leaves by `UnloadScene`.
    static void AddAdditiveScene(const QString& sceneName);
    // Takes the scene's name, not the operation's: what `LoadReturnScene` opened is unloaded as
    // "Return".
    static void UnloadScene(const QString& name);
    // For scenes opened by `PushScene` or `ModalScene`; an additive scene has no entry in the
    // history to go back from.
    static void LoadHistoryBackScene() { HistoryBackWithoutFade(); }
    static void LoadHistoryBackScene(const QString& sceneName) { HistoryBackWithoutFade(sceneName); }

    /// Whether the feature needs a link or a card that the player lacks; unless `isCheckOnly`, offers to register.
    static bool BlockFunction(FunctionBlockType type, bool isCheckOnly = false);
    // Asks with `isCheckOnly` set, so the question never brings up the offer to register. The
    // answer is turned round: a feature that `BlockFunction` reports as blocked gives false here.
    static bool CheckFunctionAvailable(FunctionBlockType type) { return !BlockFunction(type, true); }

    /// Empties the history. The top page fades itself in.
    static void LoadTopScene() { LoadSceneWithoutFadeIn("Top"); }

    // Behind a gate.
    static void LoadGarageScene();
    static void LoadFriendGarageScene();
    static void LoadCarDeleteScene();

    // With data for the screen.
    static void LoadCarDetailScene(int carId);
    static void LoadCarDetailScene(int carId, CarDetailType carDetailType);
    // Carries the check-in result to the mile screen, which is how its rewards still reach a
    // player who leaves the complete pop-up by the mile button.
    static void LoadMileScene(const CheckInData& checkInData);
    static void LoadSelectBgmScene();
    static void LoadTopicsWebScene(const QString& url);
    static void LoadFullScreenWebScene(FullScreenWebViewType type);
    static void LoadHarrowlindeIdSignupWebScene(const QString& token);
    static void LoadHarrowlindeIdLoginWebScene(const QString& token);
    // The caller chooses the fade here, while the `PushScene` operations have none.
    static void LoadVoteScene(bool isFade);

    // The scene names from here on are plain strings, so a misspelt one still compiles and shows
    // up only when the scene is loaded.
    static void LoadStartScene() { PushScene("Start"); }
    static void LoadLoginScene() { PushScene("Login"); }
    static void LoadIntroductionScene() { PushScene("Introduction"); }
    static void LoadTopicsScene() { PushScene("Topics"); }
    static void LoadMyPageScene() { PushScene("MyPage"); }
    static void LoadLicenseEditScene() { PushScene("LicenseEdit"); }
    static void LoadRegisterIdScene() { PushScene("RegisterId"); }
    static void LoadReadAccessCodeScene() { PushScene("ReadAccessCode"); }
    static void LoadTimelineScene() { PushScene("Timeline"); }
    static void LoadTitleEditScene() { PushScene("TitleEdit"); }
    static void LoadRankingSelectScene() { PushScene("RankingSelect"); }
    static void LoadRankingCompetitionScene() { PushScene("RankingCompetition"); }
    // The scene's name has a small "v" in "vs", unlike the operation's.
    static void LoadRankingVsOverseaAvatarScene() { PushScene("RankingvsOverseaAvatar"); }
    static void LoadRankingMonthlyTAScene() { PushScene("RankingMonthlyTA"); }
    static void LoadRankingTAScene() { PushScene("RankingTA"); }
    static void LoadRankingFilterCourseScene() { PushScene("RankingFilterCourse"); }
    static void LoadRankingFilterEventScene() { PushScene("RankingFilterEvent"); }
    static void LoadRankingFilterMakerAndModelScene() { PushScene("RankingFilterMakerAndModel"); }
    static void LoadRankingFilterPrefectureScene() { PushScene("RankingFilterPrefecture"); }
    static void LoadRankingFilterRankZoneScene() { PushScene("RankingFilterRankZone"); }
    static void LoadRankingTamvaleScene() { PushScene("RankingTamvale"); }
    static void LoadFriendScene() { PushScene("Friend"); }
    static void LoadFriendAddReadQRCodeScene() { PushScene("FriendAddReadQRCode"); }
    static void LoadSelectUserIconScene() { PushScene("SelectUserIcon"); }
    /// The check-in screen finds the player's position itself; the one given is not used.
    static void LoadCheckInScene(float latitude, float longitude);
    // Takes no store: the caller leaves it beforehand as targeted data for "StoreDetail", as
    // `CheckInController::SelectStore` does.
    static void LoadStoreDetailScene() { PushScene("StoreDetail"); }
    static void LoadPlayerScene() { PushScene("Player"); }
    // Opens the miles without a check-in result; the overload above brings one.
    static void LoadMileScene() { PushScene("Mile"); }
    static void LoadMenuScene() { PushScene("Menu"); }
    static void LoadTicketBoxScene() { PushScene("TicketBox"); }
    static void LoadTicketBoxSelectCarScene() { PushScene("TicketBoxSelectCar"); }
    static void LoadBgmDetailScene() { PushScene("BgmDetail"); }
    static void LoadAvatarBattleScene() { PushScene("AvatarBattle"); }
    static void LoadAvatarBattleFriendScene() { PushScene("AvatarBattleFriend"); }
    static void LoadAboutAppScene() { PushScene("AboutApp"); }
    static void LoadCampaignScene() { PushScene("Campaign"); }
    static void LoadScratchScene() { PushScene("Scratch"); }

    // These go through `ModalScene`, so they too join the history and are left by going back.
    static void LoadAlbumScene() { ModalScene("Album"); }
    static void LoadSelectGarageImageScene() { ModalScene("SelectGarageImage"); }
    static void LoadRankingTamvaleStoreScene() { ModalScene("RankingTamvaleStore"); }
    static void LoadFriendAddMyQRCodeScene() { ModalScene("FriendAddMyQRCode"); }
    static void LoadEventMileScene() { ModalScene("EventMile"); }
    static void LoadRewardListScene() { ModalScene("RewardList"); }
    static void LoadMileHistoryScene() { ModalScene("MileHistory"); }
    static void LoadTicketHistoryScene() { ModalScene("TicketHistory"); }
    static void LoadAvatarBattleFriendCarScene() { ModalScene("AvatarBattleFriendCar"); }
    static void LoadSettingScene() { ModalScene("Setting"); }

    // These lie over the scene that opened them, which stays loaded beneath, and each needs an
    // `UnloadScene` with the quoted name to go away.
    static void LoadRestoreWebScene() { AddAdditiveScene("RestoreWebView"); }
    static void LoadSelectBgImageScene() { AddAdditiveScene("SelectBgImage"); }
    static void LoadSelectCarImageScene() { AddAdditiveScene("SelectCarImage"); }
    static void LoadSelectLicensePartsCategoryScene() { AddAdditiveScene("SelectLicensePartsCategory"); }
    static void LoadSelectLicenseTitleScene() { AddAdditiveScene("SelectLicenseTitle"); }
    static void LoadSelectLicensePartsScene() { AddAdditiveScene("SelectLicenseParts"); }
    static void LoadReturnScene() { AddAdditiveScene("Return"); }
    static void LoadBattleRecordScene() { AddAdditiveScene("BattleRecord"); }
    static void LoadRankingTop20InTheStoreScene() { AddAdditiveScene("RankingTop20InTheStore"); }
    // The scene is "RankingFilterTamvale", without the "Event" of the operation's name.
    static void LoadRankingFilterTamvaleEventScene() { AddAdditiveScene("RankingFilterTamvale"); }
    // The scene's name is spelt "VoteCandidate", so a search for the operation's spelling does not
    // find it.
    static void LoadVoteCondidateScene() { AddAdditiveScene("VoteCandidate"); }
    static void LoadVoteHistoryScene() { AddAdditiveScene("VoteHistory"); }
    static void LoadVoteRankingScene() { AddAdditiveScene("VoteRanking"); }
};

}  // namespace velmor
