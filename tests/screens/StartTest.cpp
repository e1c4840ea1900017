#include <QCryptographicHash>
#include <QUrl>

#include "framework/audio/AudioController.h"
#include "framework/config/BaseConfig.h"
#include "framework/config/VelmorUrl.h"
#include "framework/popup/PopupManager.h"
#include "framework/storage/LocalPrefs.h"
#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "model/records/TCar.h"
#include "model/records/TQuestionnaire.h"
#include "platform/device/Files.h"
#include "platform/engine/Application.h"
#include "screens/shell/SceneData.h"
#include "standin/world/State.h"
#include "tests/support/AccountSteps.h"

namespace velmor {
namespace {

using namespace AccountSteps;
using namespace WebSteps;
using standin::Json;
using standin::World;
using testing::ElementsAre;

/// The first arrival at the top page goes straight on to the news.
bool IsHome(const Driver& app) {
    return app.Scene() == "Top" || app.Scene() == "Topics";
}

// If fewer commands were sent, the list is just shorter, so the comparison fails instead of
// reading past the end.
QStringList FirstCommands(const Driver& app, int count) {
    return app.server.CommandNames().mid(0, count);
}

/// A file in the data folder's place, so that nothing can be written there for as long as it lives.
struct BrokenDisk {
    explicit BrokenDisk(const Driver& app) : path(app.Path("data")) {
        // The folder has to go first, because a file cannot take its name while it exists. What it
        // held is lost; the destructor frees the name but restores nothing.
        Files::RemoveFolder(path);
        Files::Write(path, "in the way");
    }
    ~BrokenDisk() { Files::Remove(path); }

    QString path;
};

TEST(Start, ANewPlayerSignsUpAndIsLoggedInAfterARestart) {
    Driver app;
    // Refusing the location must not stop the launch: the permission is asked for once and the
    // start goes on.
    app.devices.permissions.refused = {Permission::FineLocation};
    app.Launch();
    EXPECT_THAT(app.devices.permissions.requested, ElementsAre(Permission::FineLocation));
    EXPECT_TRUE(SceneData::GetData<bool>("start_up"));

    app.Tap("startButton");
    EXPECT_EQ(app.devices.webView.Url(), VelmorUrl::TermsPage());
    app.Back();
    app.Tap("declineButton");
    EXPECT_EQ(app.Scene(), "Start");

    ReachNameEntry(app);
    app.Type("nameInputField", "カナタ");
    // Presses the button twice in quick succession. The list below has one "SignUp" followed
    // directly by the topics, so the second press sent nothing.
    app.TapNow("okButton");
    app.Tap("okButton");
    EXPECT_THAT(FirstCommands(app, 4), ElementsAre("GetAppConfig", "GetNonce", "SignUp", "GetMstTopics"));
    ASSERT_TRUE(IsHome(app));
    EXPECT_EQ(app.World().Read(UserBasic::UniqueId()).name, "カナタ");

    UserBasic::SetIsBgmOn(false);
    app.Restart();
    // Leaves only the requests of the second launch, where "Login" takes the place of the nonce
    // and the sign-up.
    app.server.ClearRequests();
    app.Launch();
    EXPECT_THAT(FirstCommands(app, 4), ElementsAre("GetAppConfig", "Login", "GetLicenseMaterials", "GetMstTopics"));
    EXPECT_EQ(app.Scene(), "Topics");
    EXPECT_FALSE(app.IsCovered());
    // The music setting was changed just before the restart and has to be in force again without
    // any further step.
    EXPECT_EQ(AudioController::Instance().BgmVolume(), 0);

    app.devices.push.messageReceived({});
    EXPECT_TRUE(app.Logged("Received a new message"));
}

TEST(Start, TheTermsAreReadInTheRealBrowserOnTheWayToTheTopPage) {
    Driver app;
    app.devices.webView.useRealBrowser = true;
    app.Launch();
    ReachNameEntry(app);
    EXPECT_EQ(app.server.Count(QUrl(VelmorUrl::TermsPage()).path()), 1);
    EnterName(app);
    ASSERT_TRUE(IsHome(app));
    EXPECT_EQ(app.World().Read(UserBasic::UniqueId()).name, "カナタ");
}

TEST(Start, ClearsWhatThePreviousEditionLeftOnce) {
    Driver app;
    // Puts a car and a licence picture in place before the very first launch, which has to remove
    // both.
    TCar::Add(TCar::Create());
    LocalPrefs::SetImage(Bitmap::Filled(2, 2, Color::Black()), UserBasic::LicenseImageKey);
    app.Launch();
    EXPECT_FALSE(TCar::Exists());
    EXPECT_FALSE(UserBasic::LicenceImage());

    // A car stored after that first launch belongs to the present data, so the next launch has to
    // keep it.
    TCar::Add(TCar::Create());
    app.Restart();
    app.Launch();
    EXPECT_TRUE(TCar::Exists());
}

TEST(Start, TheDebugStartTakesAPresetOrATypedIdOutsideProduction) {
    Driver app;
    app.Launch();
    app.Tap("debugAccounts/2");
    // Choosing this preset hides the field for a typed id, while the next one shows it. Starting
    // with nothing typed then stays on the screen and sends no login.
    EXPECT_FALSE(app.IsVisible("debugUniqueIdText"));
    app.Tap("debugButton");
    app.Tap("debugAccounts/3");
    app.Tap("debugButton");
    EXPECT_EQ(app.Scene(), "Start");
    EXPECT_EQ(app.server.Count("Login"), 0);
    app.Type("debugUniqueIdText", "mistyped");
    app.Tap("debugButton");
    app.Confirm();
    // An id unknown to the server is reported and must not be stored as an account.
    EXPECT_FALSE(UserBasic::Exists());
    app.Type("debugUniqueIdText", app.UniqueId(Rig::Preset::Rookie));
    app.Tap("debugButton");
    EXPECT_EQ(UserBasic::UniqueId(), app.UniqueId(Rig::Preset::Rookie));

    // Without an account the next launch stops at the start screen again, where the default preset
    // can be tried.
    UserBasic::Clear();
    app.Restart();
    app.Launch();
    app.Tap("debugButton");
    EXPECT_EQ(UserBasic::UniqueId(), app.UniqueId());
    EXPECT_TRUE(IsHome(app));

    UserBasic::Clear();
    // Takes effect with the restart, so it has to come before it.
    app.Configure([](Settings& settings) { settings.environment = "Production"; });
    app.Restart();
    app.Launch();
    EXPECT_FALSE(app.IsVisible("debugButton"));
}

TEST(SignUp, NamesAreCutAndChecked) {
    Driver app;
    app.Launch();
    ReachNameEntry(app);
    // The limit is five UTF-16 units. The last character of the second name needs two, which would
    // make six; it is dropped whole, because half of it would be no valid text.
    for (const auto& [typed, kept] : {std::pair{"あいうえおか", "あいうえお"}, {"あいうえ𠮷", "あいうえ"}}) {
        app.Type("nameInputField", typed);
        EXPECT_EQ(app.Text("nameInputField"), kept);
    }
    for (const auto& [name, key] :
         {std::pair{"", "character_has_not_entered"}, {"あa", "please_enter_all_in_fullwidth"}}) {
        EnterName(app, name);
        EXPECT_EQ(app.Message(), Localize(key));
        app.Confirm();
    }
    // Both names are turned down inside the app, before any request is sent.
    EXPECT_THAT(app.server.CommandNames(), testing::IsEmpty());

    // Sets six characters directly, past the cut that typing goes through. Five arrive at the
    // server, so the name is cut again when it is sent.
    app.Find("nameInputField").Set("text", "かきくけこさ");
    app.Tap("okButton");
    EXPECT_EQ(app.server.LastCommand("SignUp")["name"], "かきくけこ");
}

TEST(SignUp, AFailureBeforeTheAccountExistsGivesTheNameBackAndOneAfterwardsOnlyRepeatsItsStep) {
    Driver app;
    app.Launch();
    ReachNameEntry(app);
    // Expects a failure to be arranged beforehand. It starts by entering the name, so each new
    // round also proves that the previous one gave the entry back uncovered.
    const auto expectToBeTold = [&] {
        EnterName(app);
        EXPECT_NE(app.Message(), "");
        app.Confirm();
        EXPECT_FALSE(app.IsCovered());
        EXPECT_FALSE(UserBasic::Exists());
    };
    for (const char* command : {"GetAppConfig", "GetNonce", "SignUp"}) {
        app.server.On(command).Once().Fail(500);
        expectToBeTold();
    }
    for (const char* command : {"GetNonce", "SignUp"}) {
        app.server.On(command).Once().NoData();
        expectToBeTold();
    }

    // The first failure comes before the account exists, the second after it. The new version adds
    // its offer on top, after both have been overcome.
    app.server.On("GetNonce").Once().Fail(503);
    app.server.On("GetMstTopics").Once().Fail(500);
    app.server.SetLatestClientVersion(99);
    EnterName(app);
    app.server.ClearRequests();
    // Repeats the steps from the nonce on, and this time the account is created. The next
    // confirmation repeats only the topics, as the single "SignUp" since the clearing shows.
    app.Confirm();
    EXPECT_TRUE(UserBasic::Exists());
    app.Confirm();
    EXPECT_EQ(app.Text("TextPopup/titleField"), Localize("confirm_update"));
    app.Decline();
    EXPECT_TRUE(IsHome(app));
    EXPECT_EQ(app.server.Count("SignUp"), 1);
}

TEST(SignUp, AnEmptyNonceIsSignedAndSentAndTheServersRefusalIsShown) {
    Driver app;
    app.Launch();
    ReachNameEntry(app);
    app.server.On("GetNonce").Once().Data({{"nonce", ""}});
    EnterName(app);

    const Json signUp = app.server.LastCommand("SignUp");
    EXPECT_EQ(signUp["nonce"], "");
    // The signature is the SHA-512 of this text in lower-case hex. The text is put together here
    // independently of the app, so a change in the order or the spelling of its parts would be
    // noticed.
    const QString signedText = "nonce=&secret=" + app.server.GetKeys().signUpSecret;
    EXPECT_EQ(signUp["signature"],
              QCryptographicHash::hash(signedText.toUtf8(), QCryptographicHash::Sha512).toHex().toStdString());
    EXPECT_TRUE(app.Message().startsWith("The sign-up could not be verified.")) << app.Message().toStdString();
    app.Confirm();
    EXPECT_FALSE(app.IsCovered() || UserBasic::Exists());
}

TEST(SignUp, AnAccountThatTheDiskRefusesIsNoSuccessUntilItIsWritten) {
    Driver app;
    app.Launch();
    ReachNameEntry(app);
    {
        // The disk is blocked before the name is sent: the server creates the account, but the app
        // cannot store it. Confirming while the block lasts brings the same message again.
        const BrokenDisk disk(app);
        EnterName(app);
        app.Confirm();
        EXPECT_EQ(app.Message(), Localize("account_not_saved_message"));
        EXPECT_EQ(app.Scene(), "Introduction");
    }
    // The file is gone with the end of the scope, so this attempt can write. Only the writing is
    // repeated, since a second "SignUp" would create another account.
    app.Confirm();
    EXPECT_TRUE(IsHome(app));
    EXPECT_EQ(app.server.Count("SignUp"), 1);
    app.Restart();
    EXPECT_EQ(app.World().Read(UserBasic::UniqueId()).name, "カナタ");
}

TEST(Login, EveryFailureLeadsToItsStepAgain) {
    // Each row names the command that fails, its error, and the command with which the app starts
    // over. A failed login goes back to the configuration, while a failure among the later data
    // does not log in again.
    const std::tuple<const char*, int, const char*> cases[] = {{"GetAppConfig", 500, "GetAppConfig"},
                                                               {"Login", 503, "GetAppConfig"},
                                                               {"Login", 500, "GetAppConfig"},
                                                               {"GetMstRankings", 500, "GetLicenseMaterials"}};
    for (const auto& [command, error, repeated] : cases) {
        SCOPED_TRACE(command);
        Driver app;
        app.UseAccount();
        app.server.On(command).Once().Fail(error);
        app.Launch();
        EXPECT_EQ(app.Scene(), "Login");
        // After this the first command recorded is the one that the confirmation repeats.
        app.server.ClearRequests();
        app.Confirm();
        EXPECT_THAT(FirstCommands(app, 1), ElementsAre(repeated));
        EXPECT_TRUE(IsHome(app));
    }
}

TEST(Login, WaitsForTheAssetDatabaseButNotForTheLicenceMaterials) {
    Driver app;
    app.UseAccount();
    // Both rules stay in force. The first holds up the login until it is removed below; the second
    // is never removed, and the home screen is reached all the same.
    app.server.On("/assetdb").Http(500);
    app.server.On("GetLicenseMaterials").Fail(500);
    app.Launch();
    ASSERT_TRUE(app.StepUntil([&] { return app.Message() == Localize("faild_to_download_resource"); }));
    EXPECT_EQ(app.server.Count("Login"), 0);
    app.server.Forget("/assetdb");
    app.Confirm();
    EXPECT_TRUE(IsHome(app));
}

TEST(Restore, TheRealBrowserBringsTheAccountToAnEmptyPhone) {
    Driver app;
    app.devices.webView.useRealBrowser = true;
    app.Launch();
    app.Tap("restoreButton");
    LogInAs(app, World::VeteranMail);
    EXPECT_EQ(app.Message(), "Welcome back.\nYour account has been restored.");
    app.Confirm();
    EXPECT_TRUE(IsHome(app));
    app.Restart();
    EXPECT_EQ(app.World().Read(UserBasic::UniqueId()).mail, World::VeteranMail);
}

TEST(Restore, EveryDeadEndLeadsBackToTheStartScreenWithNothingChanged) {
    Driver app;
    app.Launch();
    // Serves as a mark: a restore that went through, even in part, would replace this name.
    UserBasic::SetUserName("まえ");
    const auto expectStart = [&](const char* what) {
        // Some dead ends show a message and others return silently, so it is confirmed only if
        // there is one.
        if (!app.Message().isEmpty()) app.Confirm();
        EXPECT_EQ(app.Scene(), "Start") << what;
        EXPECT_EQ(UserBasic::UserName(), "まえ") << what;
        EXPECT_FALSE(Application::IsQuitting()) << what;
    };

    for (const char* member : {"token", "unique_id"}) {
        // The edit runs when the request arrives, so it takes a copy of the pointer and not a
        // reference to the loop variable.
        app.server.On("GetAccountHandoverToken").Once().Edit([member](Json& data) { data[member] = ""; });
        app.Tap("restoreButton");
        expectStart(member);
    }
    app.server.On("GetAccountHandoverToken").Once().Fail(500);
    app.Tap("restoreButton");
    expectStart("an error");

    app.server.On("/oauth2/").Once().Http(500);
    app.Tap("restoreButton");
    EXPECT_TRUE(app.Shows(Localize("account_page_failed")));
    app.Back();
    expectStart("the back key without a page");

    app.server.On("GetAccountHandoverToken").Once().Fail(503);
    app.Tap("restoreButton");
    // Confirming the maintenance box repeats the request, which now succeeds and opens the page.
    app.Confirm();
    EXPECT_TRUE(app.devices.webView.IsShown());
    app.Back();
    expectStart("the back key on the page");

    // The second text contains the sentence of a successful restore but goes on after it. It must
    // be shown as it is and not be taken for success.
    for (const char* text : {"", "Your account has been restored. Not really."}) {
        app.server.On("/hlid_login/").Once().Body(QByteArray("<body>") + text + "</body>", "text/html");
        app.Tap("restoreButton");
        LogInAs(app, World::VeteranMail);
        EXPECT_EQ(app.Message(), text);
        expectStart(text);
    }
}

TEST(Restore, AnEndPageCountsUpTo150Characters) {
    // A page text of 150 characters still counts as the closing message and is shown; with 151 the
    // page is treated as an ordinary one and no message appears.
    for (const int length : {150, 151}) {
        Driver app;
        app.Launch();
        app.server.On("/hlid_login/").Body("<body>" + QByteArray(length, 'x') + "</body>", "text/html");
        app.Tap("restoreButton");
        EXPECT_EQ(app.devices.webView.cookieClearings, 1);
        LogInAs(app, World::VeteranMail);
        EXPECT_EQ(app.Message().size(), length == 150 ? 150 : 0);
    }
}

TEST(Restore, AnAccountThatTheDiskRefusesIsNoSuccessUntilItIsWritten) {
    Driver app;
    app.Launch();
    app.Tap("restoreButton");
    LogInAs(app, World::VeteranMail);
    {
        // The login on the page has already succeeded at this point. The block meets the moment
        // when the confirmed account is to be stored.
        const BrokenDisk disk(app);
        app.Confirm();
        EXPECT_EQ(app.Message(), Localize("account_not_saved_message"));
    }
    // With the folder's name free again the same step is repeated, without another visit to the
    // page.
    app.Confirm();
    EXPECT_TRUE(IsHome(app));
    app.Restart();
    EXPECT_TRUE(UserBasic::Exists());
}

TOUR(FirstRun) {
    app.Launch();
    app.Snapshot();
    app.Tap("startButton");
    AwaitPage(app);
    app.Snapshot("terms");
    app.Tap("continueButton");
    app.Snapshot("terms-agree");
    app.Tap("agreeButton");
    for (int page = 1; page <= 4; ++page) {
        // The first page goes without a name of its own and the others are named "2" to "4".
        app.Snapshot(page == 1 ? QString() : QString::number(page));
        app.Tap(page < 4 ? "nextButton" : "startButton");
    }
    app.Snapshot("name");
    // Set before the name is entered, so that the offer of an update follows as soon as the
    // account has been saved.
    app.server.SetLatestClientVersion(BaseConfig::AppVersion + 1);
    {
        const BrokenDisk disk(app);
        EnterName(app);
        app.Snapshot("not-saved");
    }
    app.Confirm();
    app.Snapshot("update");
    app.Decline();
    ASSERT_EQ(app.Scene(), "Topics");
    app.Back();
    EXPECT_EQ(app.Message(), TQuestionnaire::Instance().value().message);
    app.Decline();
    app.Tap("garageButton");
    app.Snapshot("no-card");
    app.Decline();
    EXPECT_EQ(app.Scene(), "Top");
}

TOUR(ReturningPlayer) {
    app.UseAccount();
    // Holds back the first answer, so that the login screen stays long enough for the picture.
    app.server.On("GetAppConfig").Once().Delay(3);
    app.Launch();
    app.Snapshot();
    app.WaitForScene("Top");
}

TOUR(DebugStart) {
    // Has to be changed before the launch: only an account that has not visited the questionnaire
    // is asked about it further down.
    app.World().Edit(app.UniqueId(), [](standin::Account& account) { account.questionnaireVisited = false; });
    app.Launch();
    app.Tap("debugButton");

    EXPECT_TRUE(app.Picture("ticketImage"));
    app.Confirm();
    app.Decline();
    ASSERT_EQ(app.Scene(), "Topics");
    EXPECT_GT(app.RowCount("rows"), 1);
    app.Back();

    EXPECT_EQ(app.Message(), Localize("play_visibility_message"));
    app.Confirm();
    app.Tap("registerButton");
    app.Confirm();
    EXPECT_EQ(app.Message(), TQuestionnaire::Instance().value().message);
    app.Confirm();
    EXPECT_EQ(app.Text("TextPopup/titleField"), Localize("velmor_tamvale"));
    app.Decline();
    EXPECT_TRUE(app.IsVisible("ScratchItemPopup"));
    app.Decline();

    // The top page goes on loading after the last popup is answered, so the test steps until the
    // button is there before it checks for leftover covers.
    ASSERT_TRUE(app.StepUntil([&] { return app.IsVisible("checkInButton"); }));
    app.Settle();
    EXPECT_FALSE(app.IsCovered() || PopupManager::ExistOpenedPopup());
    for (const char* widget : {"tileMap", "storeName", "scratchCount"}) EXPECT_TRUE(app.IsVisible(widget)) << widget;
    EXPECT_EQ(app.Text("playerName"), app.World().Read(app.UniqueId()).name);
    EXPECT_TRUE(app.Picture("firstEntry/carImage"));
    app.Snapshot("debug-start");
}

TOUR(Restore) {
    app.Launch();
    // This preset opens the field for a typed id, which the first picture is to show.
    app.Tap("debugAccounts/3");
    app.Snapshot("typed-id");
    app.Tap("restoreButton");
    AwaitPage(app);
    app.Snapshot();
    LogInAs(app, World::VeteranMail);
    app.Snapshot("done");
    app.Confirm();
    EXPECT_TRUE(IsHome(app));
}

}  // namespace
}  // namespace velmor
