/*
 * Ties each scene name to the controller class that serves it, 69 pairs in all. The names are
 * plain strings, and `Engine::LoadScene`, `SceneNames` and `ActiveSceneName` deal in them, so a
 * name changed here must change wherever else it is spelled out. The class name is no sure guide
 * to the scene name: several pairs differ in more than the `Controller` ending. The bench's
 * `SceneWalker` reads the names back from the engine and picks the scenes to open by their
 * spelling, so a name also decides whether a scene is measured.
 */
#include "app/Scenes.h"

#include "screens/account/HlidRelateWebViewController.h"
#include "screens/account/IntroductionController.h"
#include "screens/account/LoginController.h"
#include "screens/account/ReadAccessCodeController.h"
#include "screens/account/RegisterIdController.h"
#include "screens/account/RestoreWebController.h"
#include "screens/account/StartController.h"
#include "screens/friends/AvatarBattleController.h"
#include "screens/friends/AvatarBattleFriendCarController.h"
#include "screens/friends/AvatarBattleFriendController.h"
#include "screens/friends/FriendAddMyQRCodeController.h"
#include "screens/friends/FriendAddReadRQCodeController.h"
#include "screens/friends/FriendController.h"
#include "screens/friends/FriendGarageController.h"
#include "screens/friends/SelectUserIconController.h"
#include "screens/garage/AlbumController.h"
#include "screens/garage/BattleRecordController.h"
#include "screens/garage/CarDetailController.h"
#include "screens/garage/DeleteCarsController.h"
#include "screens/garage/GarageController.h"
#include "screens/garage/ReturnController.h"
#include "screens/garage/SelectGarageImageController.h"
#include "screens/garage/TitleEditController.h"
#include "screens/home/TimelineController.h"
#include "screens/home/TopController.h"
#include "screens/home/TopicsController.h"
#include "screens/home/TopicsWebController.h"
#include "screens/home/menu/AboutAppController.h"
#include "screens/home/menu/BgmDetailController.h"
#include "screens/home/menu/MenuController.h"
#include "screens/home/menu/MenuWebViewController.h"
#include "screens/home/menu/SelectBgmCategoryController.h"
#include "screens/home/menu/SettingController.h"
#include "screens/licence/LicenseEditController.h"
#include "screens/licence/MyPageController.h"
#include "screens/licence/SelectBgImageController.h"
#include "screens/licence/SelectCarImageController.h"
#include "screens/licence/SelectLicensePartsCategoryController.h"
#include "screens/licence/SelectLicensePartsController.h"
#include "screens/licence/library/SelectLicenseTitleController.h"
#include "screens/ranking/RankingCompetitionController.h"
#include "screens/ranking/RankingMonthlyTAController.h"
#include "screens/ranking/RankingSelectController.h"
#include "screens/ranking/RankingTAController.h"
#include "screens/ranking/RankingTamvaleController.h"
#include "screens/ranking/RankingTamvaleStoreController.h"
#include "screens/ranking/RankingTop20InTheStoreController.h"
#include "screens/ranking/RankingVsOverseaAvatarController.h"
#include "screens/ranking/filters/RankingFilterCourseController.h"
#include "screens/ranking/filters/RankingFilterEventController.h"
#include "screens/ranking/filters/RankingFilterMakerAndModelController.h"
#include "screens/ranking/filters/RankingFilterPrefectureController.h"
#include "screens/ranking/filters/RankingFilterRankZoneController.h"
#include "screens/ranking/filters/RankingFilterTamvaleController.h"
#include "screens/rewards/CampaignController.h"
#include "screens/rewards/EventMileController.h"
#include "screens/rewards/MileController.h"
#include "screens/rewards/MileHistoryController.h"
#include "screens/rewards/TicketBoxController.h"
#include "screens/rewards/TicketBoxSelectCarController.h"
#include "screens/rewards/TicketHistoryController.h"
#include "screens/scratch/ScratchController.h"
#include "screens/stores/CheckInController.h"
#include "screens/stores/PlayerController.h"
#include "screens/stores/StoreDetailController.h"
#include "screens/vote/VoteCandidateController.h"
#include "screens/vote/VoteController.h"
#include "screens/vote/VoteHistoryController.h"
#include "screens/vote/VoteRankingController.h"

namespace velmor {

// Has to run before the first `LoadScene`: `App::Assemble` calls it ahead of its other wiring, and
// `App::Start` loads the first scene afterwards. A new scene takes an include above and one line
// in this function. Unless its name contains "Web", the bench's walk then opens it as well, for up
// to 180 frames, and it counts towards the row for peak memory.
void RegisterScenes(Engine& engine) {
    // Account
    engine.RegisterScene<StartController>("Start");
    // The bench's walk leaves out "Introduction" and "Login" by comparing the whole name, so
    // either of them, once renamed, would be opened in the walk like other scenes.
    engine.RegisterScene<IntroductionController>("Introduction");
    engine.RegisterScene<LoginController>("Login");
    // "Web" in the name is what keeps a scene out of the bench's walk, and the test is
    // case-sensitive. The name here ends in `WebView` while the class says only `Web`;
    // "TopicsWebView" further down is the same.
    engine.RegisterScene<RestoreWebController>("RestoreWebView");
    engine.RegisterScene<RegisterIdController>("RegisterId");
    engine.RegisterScene<HlidRelateWebViewController>("HlidRelateWebView");
    // Unlike "Login" and "Introduction", this scene and "RegisterId" are on the bench's walk,
    // although they belong to the same group.
    engine.RegisterScene<ReadAccessCodeController>("ReadAccessCode");

    // Home
    engine.RegisterScene<TopController>("Top");
    engine.RegisterScene<TopicsController>("Topics");
    engine.RegisterScene<TopicsWebController>("TopicsWebView");
    engine.RegisterScene<TimelineController>("Timeline");

    // Menu
    engine.RegisterScene<MenuController>("Menu");
    // The last of the four names that contain "Web". Without them 65 of the 69 scenes remain, and
    // 63 without "Login" and "Introduction", so at 180 counted frames each the bench's walk takes
    // at most 11,340 frames.
    engine.RegisterScene<MenuWebViewController>("MenuWebView");
    engine.RegisterScene<AboutAppController>("AboutApp");
    engine.RegisterScene<SettingController>("Setting");
    engine.RegisterScene<SelectBgmCategoryController>("SelectBgmCategory");
    engine.RegisterScene<BgmDetailController>("BgmDetail");

    // Garage
    engine.RegisterScene<GarageController>("Garage");
    engine.RegisterScene<AlbumController>("Album");
    engine.RegisterScene<BattleRecordController>("BattleRecord");
    engine.RegisterScene<CarDetailController>("CarDetail");
    engine.RegisterScene<DeleteCarsController>("DeleteCars");
    engine.RegisterScene<ReturnController>("Return");
    engine.RegisterScene<SelectGarageImageController>("SelectGarageImage");
    engine.RegisterScene<TitleEditController>("TitleEdit");

    // Licence
    engine.RegisterScene<MyPageController>("MyPage");
    // Scene and class names spell "License", while the include folder spells "licence"; a search
    // for one spelling misses the other.
    engine.RegisterScene<LicenseEditController>("LicenseEdit");
    engine.RegisterScene<SelectBgImageController>("SelectBgImage");
    engine.RegisterScene<SelectCarImageController>("SelectCarImage");
    engine.RegisterScene<SelectLicensePartsCategoryController>("SelectLicensePartsCategory");
    engine.RegisterScene<SelectLicensePartsController>("SelectLicenseParts");
    engine.RegisterScene<SelectLicenseTitleController>("SelectLicenseTitle");

    // Rankings
    engine.RegisterScene<RankingSelectController>("RankingSelect");
    engine.RegisterScene<RankingTAController>("RankingTA");
    engine.RegisterScene<RankingMonthlyTAController>("RankingMonthlyTA");
    engine.RegisterScene<RankingCompetitionController>("RankingCompetition");
    // The scene name has a small "v" where the class has a capital one. Strings compare by case,
    // so callers must write "RankingvsOverseaAvatar" exactly as it stands here.
    engine.RegisterScene<RankingVsOverseaAvatarController>("RankingvsOverseaAvatar");
    engine.RegisterScene<RankingTop20InTheStoreController>("RankingTop20InTheStore");
    engine.RegisterScene<RankingTamvaleController>("RankingTamvale");
    engine.RegisterScene<RankingTamvaleStoreController>("RankingTamvaleStore");
    // The six filter pages are scenes in their own right. The bench's walk opens each of them with
    // only "Top" in the scene history, so they are also started without a ranking page behind
    // them.
    engine.RegisterScene<RankingFilterCourseController>("RankingFilterCourse");
    engine.RegisterScene<RankingFilterEventController>("RankingFilterEvent");
    engine.RegisterScene<RankingFilterRankZoneController>("RankingFilterRankZone");
    engine.RegisterScene<RankingFilterPrefectureController>("RankingFilterPrefecture");
    engine.RegisterScene<RankingFilterMakerAndModelController>("RankingFilterMakerAndModel");
    engine.RegisterScene<RankingFilterTamvaleController>("RankingFilterTamvale");

    // Votes
    engine.RegisterScene<VoteController>("Vote");
    engine.RegisterScene<VoteCandidateController>("VoteCandidate");
    engine.RegisterScene<VoteHistoryController>("VoteHistory");
    engine.RegisterScene<VoteRankingController>("VoteRanking");

    // Scratch lottery
    engine.RegisterScene<ScratchController>("Scratch");

    // Rewards
    engine.RegisterScene<TicketBoxController>("TicketBox");
    engine.RegisterScene<TicketBoxSelectCarController>("TicketBoxSelectCar");
    engine.RegisterScene<TicketHistoryController>("TicketHistory");
    engine.RegisterScene<MileController>("Mile");
    engine.RegisterScene<EventMileController>("EventMile");
    engine.RegisterScene<MileHistoryController>("MileHistory");
    engine.RegisterScene<CampaignController>("Campaign");

    // Friends
    engine.RegisterScene<FriendController>("Friend");
    engine.RegisterScene<FriendGarageController>("FriendGarage");
    engine.RegisterScene<SelectUserIconController>("SelectUserIcon");
    // The class and its header say `RQ`, but the scene is registered with `QR`. Code that loads
    // the scene needs the registered spelling; the class name matters only to the include and this
    // line.
    engine.RegisterScene<FriendAddReadRQCodeController>("FriendAddReadQRCode");
    engine.RegisterScene<FriendAddMyQRCodeController>("FriendAddMyQRCode");
    engine.RegisterScene<AvatarBattleController>("AvatarBattle");
    engine.RegisterScene<AvatarBattleFriendController>("AvatarBattleFriend");
    engine.RegisterScene<AvatarBattleFriendCarController>("AvatarBattleFriendCar");

    // Stores
    engine.RegisterScene<CheckInController>("CheckIn");
    engine.RegisterScene<StoreDetailController>("StoreDetail");
    engine.RegisterScene<PlayerController>("Player");
}

}  // namespace velmor
