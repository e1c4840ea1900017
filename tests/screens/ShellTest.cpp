/*
 * Tests what lies beneath the individual screens: loading scenes and going back through them,
 * passing data between them, popups and overlays, error messages, and helpers such as the pager
 * and picture sharing. The fixture registers four blank scenes and starts on "A", so a test can
 * build any history without real content. Push moves through scenes one at a time, and Fail feeds
 * a failed response to the same validation that real answers go through. The tour at the end shows
 * the standard boxes over real screens.
 */
#include "framework/config/VelmorUrl.h"
#include "framework/loaders/VelmorResourceLoader.h"
#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "model/UserBasic.h"
#include "platform/engine/Application.h"
#include "screens/shell/ShareImage.h"
#include "screens/shell/StandardDialogs.h"
#include "screens/shell/VelmorSceneControllerWithPager.h"
#include "screens/shell/library/DateChange.h"
#include "tests/support/Driver.h"
#include "tests/support/TestScene.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Loader = VelmorSceneLoader;

struct BlankController : VelmorSceneController<BlankController> {};

// The pager's base has to start first; only then can the number of items be set and the view
// filled from it.
struct SevenItems : VelmorSceneControllerWithPager<SevenItems> {
    void Start() override {
        Paged::Start();
        SetupPager(7);
        UpdateView();
    }
};

/// The app on scene "A", with the blank scenes "A" to "D".
class Shell : public testing::Test {
protected:
    Shell() {
        // The names must be registered before the load below, which looks the scene up by name.
        for (const char* name : {"A", "B", "C", "D"}) Engine::Instance().RegisterScene<BlankController>(name, "Page");
        Loader::LoadSceneWithoutFade("A");
        app.Settle();
    }

    void Push(const QStringList& scenes) {
        // Settles after each scene, so that a load is complete before the next one begins and
        // every scene gets its place in the history.
        for (const auto& scene : scenes) {
            Loader::PushScene(scene);
            app.Settle();
        }
    }

    // Takes a failed response through validation with the message "Sorry". An optional callback
    // runs when the player asks to try again.
    void Fail(int error, Callback<> retry = {}) {
        EXPECT_FALSE(ValidateApiResponse(ApiResponse<>{.status = 400, .error = error, .message = "Sorry"}, true,
                                         std::move(retry)));
        app.Settle();
    }

    // Being a member, the app is built before the constructor's body runs, which already needs its
    // engine. Each test gets a new one.
    Driver app;
};

TEST_F(Shell, OnePressGoesOneScreenBackAndTheLastQuits) {
    // "C" is pushed twice but enters the history once, and the current scene is not part of it.
    // Three presses therefore lead from "RewardList" through "C" and "B" to "A", and only a
    // fourth, with no history left, quits.
    Push({"B", "C", "C", "RewardList"});
    EXPECT_THAT(Loader::SceneHistory(), ElementsAre("A", "B", "C"));
    for (const char* expected : {"C", "B", "A"}) {
        app.Back();
        EXPECT_EQ(app.Scene(), expected);
        EXPECT_FALSE(Application::IsQuitting());
    }
    app.Back();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Shell, GoesBackToANamedSceneOrToTheRoot) {
    Push({"B", "C", "D"});
    // A name that is not in the history must do nothing, not even hold up the call that follows
    // directly.
    Loader::LoadHistoryBackScene("Nowhere");
    Loader::LoadHistoryBackScene("B");
    app.Settle();
    EXPECT_EQ(app.Scene(), "B");
    // Going back to "B" also removes "B" and what came after it from the history.
    EXPECT_THAT(Loader::SceneHistory(), ElementsAre("A"));

    Push({"C"});
    Loader::HistoryBackRootWithoutFadeIn();
    app.Settle();
    EXPECT_EQ(app.Scene(), "A");
    EXPECT_TRUE(Loader::LoadedByHistoryBack());
    EXPECT_FALSE(Loader::ExistsHistory());
}

TEST_F(Shell, TheBackKeyWaitsForFadesOverlaysAndPopups) {
    Push({"B"});
    Loader::LoadSceneHistory("C");
    // A few steps are not enough for the fade to end, so the key is pressed while the scene is
    // still changing and must be ignored.
    app.Step(3);
    app.Back();
    EXPECT_EQ(app.Scene(), "C");
    EXPECT_FALSE(app.IsCovered());

    LoadingView::Instance().Show();
    // Pressed under the overlay, then under a popup, and finally the on-screen button is tapped.
    // None of these may leave "C", although its history holds scenes to return to.
    app.Back();
    LoadingView::Instance().Close();
    TextPopup::Alert("Wait");
    app.Back();
    app.Tap("backButton");
    EXPECT_EQ(app.Scene(), "C");
}

TEST_F(Shell, APopupThatGoesWithItsSceneOrOutlivesItHoldsNothingUp) {
    Push({"B"});
    Loader::AddAdditiveScene("C");
    app.Settle();
    auto& screen = *Engine::Instance().Find<BlankController>();
    // The routine holds a scoped overlay while it waits for the popup's answer. Its scene is
    // unloaded before any answer comes, so the overlay has to be released with the routine.
    screen.Run([&]() -> Routine {
        const auto overlay = LoadingView::Instance().ShowScoped();
        screen.Instantiate<PopupManager>(screen.Root(), "PopupFrame").Show();
        // The handler belongs to the screen, so it must not run once the screen is gone; it fails
        // the test if it does.
        co_await TextPopup::Alert("Left behind").YES({&screen, [] { ADD_FAILURE(); }});
    });
    Loader::UnloadScene("C");
    app.Settle();
    app.Confirm();
    app.Back();
    EXPECT_EQ(app.Scene(), "A");
    EXPECT_FALSE(app.IsCovered());
}

TEST_F(Shell, TargetedDataEndsWithAnyOtherLoad) {
    SceneData::SetTargetedData("B", "key", 5);
    SceneData::SetData("key", 6);
    // The data is meant for "B", so "A" reads the default 7. In "B" it reads 5, and after the next
    // load and the return it is back to 7, while the plain entry of the same key stays at 6.
    EXPECT_EQ(SceneData::GetTargetedData("key", 7), 7);
    Push({"B"});
    EXPECT_EQ(SceneData::GetTargetedData("key", 7), 5);

    Loader::AddAdditiveScene("C");
    app.Settle();
    app.Tap("backButton");
    EXPECT_EQ(app.Scene(), "B");
    EXPECT_EQ(SceneData::GetTargetedData("key", 7), 7);
    EXPECT_EQ(SceneData::GetData("key", 7), 6);
}

TEST_F(Shell, MaintenanceReloadsAnAdditiveSceneOverTheOneBeneath) {
    Loader::AddAdditiveScene("B");
    app.Settle();
    // This reference turns false when the controller is destroyed, which proves that the scene was
    // really loaded again and not just kept.
    const Ref before(Engine::Instance().Find<BlankController>());
    Fail(503);
    app.Confirm();
    EXPECT_FALSE(before);
    EXPECT_THAT(Engine::Instance().LoadedScenes(), ElementsAre("A", "B"));
    EXPECT_FALSE(app.IsCovered());
}

TEST_F(Shell, OverACoveredScreenTheMaintenanceBoxOutlastsTheOfficialSiteAndOtherMessages) {
    int retries = 0;
    LoadingView::Instance().Show();
    // The callback refers to the local counter, which outlives it here because the retry happens
    // within the test.
    Fail(503, Callback<>::Unowned([&] { ++retries; }));
    // Opens the official site but leaves the box where it is; the retry must not have run yet.
    app.Decline();
    EXPECT_THAT(app.devices.opener.opened, ElementsAre(VelmorUrl::VelmorTopPage()));

    TextPopup::Alert("Something else");
    app.Settle();
    // Closes the other message, after which the maintenance box has to come back. Only the next
    // confirmation runs the retry, exactly once.
    app.Confirm();
    EXPECT_EQ(app.Message(), "Sorry");
    app.Confirm();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(app.Message(), "");
}

TEST_F(Shell, AForcedUpdateStaysAndOtherErrorsAreNotCritical) {
    EXPECT_TRUE(ValidateCriticalApiResponse(ApiResponse<>{.error = 1003}));
    EXPECT_EQ(app.Message(), "");
    // Neither confirming nor the back key may close this box, so the player cannot get past it.
    Fail(600);
    app.Confirm();
    app.Back();
    EXPECT_EQ(app.Message(), "Sorry");
}

TEST_F(Shell, AMissingResponseIsAlwaysToldAsFatalAndAFailedOneOnlyWhenAsked) {
    // With false as the second argument a failed response is rejected silently.
    EXPECT_FALSE(ValidateApiResponse(ApiResponse<>{.status = 400, .error = 10001, .message = "Sorry"}, false));
    app.Settle();
    EXPECT_EQ(app.Message(), "");

    // A response that is absent altogether is reported even though the caller asked for silence.
    EXPECT_FALSE(ValidateApiResponse(std::nullopt, false));
    app.Settle();
    EXPECT_TRUE(app.Logged("ApiResponse: failed_to_get_data"));
    EXPECT_EQ(app.Message(), Localize("failed_to_get_data"));
    app.Confirm();
    EXPECT_EQ(app.Message(), "");
    EXPECT_EQ(app.Scene(), "A");
}

TEST_F(Shell, EachNewVersionIsOfferedOnce) {
    VelmorConfig::SetLatestVersion(99);
    // The first offer of version 99 waits for an answer. Asked again about the same version, the
    // dialog is answered with no at once, and only version 100 makes it due again.
    EXPECT_TRUE(StandardDialogs::ConfirmAppVersionUp().keepWaiting());
    EXPECT_TRUE(StandardDialogs::ConfirmAppVersionUp().IsNo());
    VelmorConfig::SetLatestVersion(100);
    EXPECT_TRUE(StandardDialogs::IsAppVersionUpDue());
}

TEST_F(Shell, TheUpdateOfferGivesTheLeftCaptionItsSizeBackOnEitherAnswer) {
    const auto leftSize = [&] { return app.Find("leftButton").Get("font.pixelSize").toInt(); };
    for (const bool isYes : {true, false}) {
        TextPopup::Instance().Show("Delete?", "", ButtonType::YesNo);
        app.Settle();
        const int before = leftSize();
        // Each round needs a different version, because an offer already made would not be shown a
        // second time.
        VelmorConfig::SetLatestVersion(isYes ? 99 : 100);
        StandardDialogs::ConfirmAppVersionUp();
        app.Settle();
        // The offer appears over the first popup and sets the shared button to the default size;
        // the size measured before has to return when it closes.
        EXPECT_EQ(leftSize(), InteractivePopup::defaultButtonFontSize);
        isYes ? app.Confirm() : app.Decline();
        EXPECT_EQ(leftSize(), before) << isYes;
    }
}

TEST_F(Shell, ASavedPageThatNoLongerExistsBecomesTheLastOne) {
    // Page 3 is remembered, but seven items fill fewer pages. The pager has to settle on page 2 of
    // 2, hence the two texts "2", and the remembered value is used up.
    Loader::SetData("current_page_num_key_SevenItems", 3);
    OpenTestScene<SevenItems>(app, "ScrollList { id: rows }\nPager { id: pager; width: 750 }");
    EXPECT_THAT(app.Texts("pager"), testing::Contains("2").Times(2));
    EXPECT_FALSE(app.IsEnabled("pager/nextButton"));
    EXPECT_FALSE(Loader::HasKey("current_page_num_key_SevenItems"));
}

TEST_F(Shell, AFailedPreloadIsRetriedWithWhatItWasAskedFor) {
    app.server.On("/asset/").Once().Http(500);
    VelmorResourceLoader::RegisterPreloadTicket();
    // Runs on its own while the test goes on, because the preload stops at the error box and could
    // not be awaited before it is answered.
    const auto preload = Engine::Instance().SceneServices().Run(BlankController::PreloadResource());
    ASSERT_TRUE(app.StepUntil([&] { return app.Message() == Localize("faild_to_download_resource"); }));
    app.Confirm();
    app.Await(preload);
    // Shows that the retry loads the ticket pictures registered before the failure and does not
    // come back empty-handed.
    EXPECT_TRUE(ResourceLoader::IsCached({}, "textures/ticket/tickets"));
}

TEST_F(Shell, GatesNameWhatIsMissing) {
    using enum Loader::FunctionBlockType;
    // Each row holds the feature, whether an account and a card are registered, and the message
    // expected. A null key means that the feature is open, as for the garage with a card but no
    // account.
    const std::tuple<Loader::FunctionBlockType, bool, bool, const char*> cases[] = {
        {CarDelete, false, false, "cardelete_hlid_zeltag_unregistered_message"},
        {CarDelete, false, true, "cardelete_hlid_unregistered_message"},
        {ItemBuy, true, false, "itembuy_zeltag_unregistered_message"},
        {Garage, true, false, "garage_zeltag_unregistered_message"},
        {Garage, false, true, nullptr},
        {Timeline, false, false, nullptr},
    };
    for (const auto& [feature, hasAccount, hasCard, messageKey] : cases) {
        // Closes the popup of the previous row, so that a message found below belongs to this one.
        PopupManager::CloseAllPopups();
        UserBasic::SetIsHlIdRegistered(hasAccount);
        UserBasic::SetRegisteredZeltagAccessCode(hasCard ? "1" : "");
        EXPECT_EQ(Loader::BlockFunction(feature), messageKey != nullptr);
        EXPECT_EQ(app.Message(), messageKey ? Localize(messageKey) : "");
    }
}

TEST_F(Shell, ASharedPictureIsNamedByTimeAndFormat) {
    // The name carries 09:05:07 for 00:05:07 UTC, so it is built from a time nine hours ahead.
    app.SetNow(QDateTime({2024, 12, 13}, {0, 5, 7}, Qt::UTC));
    const Bitmap picture = Bitmap::Filled(4, 4, Color::White());
    ShareImage(picture.EncodePng());
    ShareImage(picture.EncodeJpeg().replace(3, 1, "\xE1"));  // As a camera writes it: Exif first.
    const QStringList& files = app.devices.shareSheet.files;
    ASSERT_EQ(files.size(), 2);
    EXPECT_THAT(files[0].toStdString(), EndsWith("/velmorcorvi_share_image_20241213090507.png"));
    EXPECT_THAT(files[1].toStdString(), EndsWith(".jpg"));
}

TEST_F(Shell, TheSameDayOfAnotherMonthIsAnotherDate) {
    // Both dates are the fifth of a month. A comparison of the day number alone would see no
    // change.
    const QDateTime january({2025, 1, 5}, {3, 0}, Qt::UTC);
    ServerTime::SetServerTime(january.toSecsSinceEpoch());
    DateChange::UpdateDateForDateChangeCheck();
    EXPECT_FALSE(DateChange::IsDateChanged());
    ServerTime::SetServerTime(january.addMonths(1).toSecsSinceEpoch());
    EXPECT_TRUE(DateChange::IsDateChanged());
}

/// The standard boxes over a real screen: a failure, the offer of a new version, and a forced update.
TOUR(Dialogs) {
    app.Open("Top");
    app.server.On("GetCarList").Once().Fail(1100);
    app.Tap("garageButton");
    app.Snapshot("failure");
    app.Confirm();
    app.Open("Garage");
    // Every answer now names a version one above the app's own, which brings up the offer on the
    // way back.
    app.server.On("/api").Header("X-Latest-Client-Version", QString::number(BaseConfig::AppVersion + 1));
    app.Back();
    app.Snapshot("new-version");
    app.Decline();
    // Without this the offer could turn up again over the forced update that is to be captured
    // next.
    app.server.Forget("/api");
    app.server.On("GetCarList").Once().Fail(600);
    app.Tap("garageButton");
    app.Snapshot("forced-update");
}

}  // namespace
}  // namespace velmor
