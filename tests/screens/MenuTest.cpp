/*
 * Walks through the menu and the screens behind it as a user would, by tapping named controls,
 * answering boxes and going back, and checks the outcome in the stored user data, in the simulated
 * devices and in the commands the test server received. Server replies are altered just before the
 * step that asks for them. Restart shows what was really stored, as opposed to held in memory. The
 * tours at the end take snapshots along a path and check no values themselves.
 */
#include "framework/audio/AudioController.h"
#include "framework/config/VelmorUrl.h"
#include "framework/popup/PopupManager.h"
#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "model/records/TQuestionnaire.h"
#include "model/records/TUserStatus.h"
#include "tests/support/Tour.h"
#include "tests/support/WebSteps.h"

namespace velmor {
namespace {

using standin::Json;
using testing::ElementsAre;

// Covers three kinds of entry: scenes of the app, pages in the built-in web view, and pages handed
// to the outside browser after a confirmation.
TEST(Menu, EveryEntryOpensItsScreenAndComesBack) {
    Driver app;
    app.Open("Menu");
    const std::pair<const char*, const char*> screens[] = {
        {"albumButton", "Album"},
        {"ticketBoxButton", "TicketBox"},
        {"rankingButton", "RankingSelect"},
        {"avatarBattleButton", "AvatarBattle"},
        {"voteButton", "Vote"},
        {"campaignButton", "Campaign"},
        {"carDeleteButton", "DeleteCars"},
        {"settingButton", "Setting"},
        {"aboutAppButton", "AboutApp"},
    };
    for (const auto& [button, scene] : screens) {
        app.Tap(button);
        EXPECT_EQ(app.Scene(), scene);
        // The vote greets a newcomer with its rules and the day's tickets.
        for (int greeting = 0; greeting < 2 && PopupManager::ExistOpenedPopup(); ++greeting) app.Confirm();
        EXPECT_FALSE(app.IsCovered()) << button;
        app.Back();
        // Stops the test here, because the next round taps a button that exists only on the menu.
        ASSERT_EQ(app.Scene(), "Menu") << button;
    }

    const std::pair<const char*, QString> pages[] = {
        {"carsButton", VelmorUrl::CarPage()},          {"courseButton", VelmorUrl::CoursePage()},
        {"itemListButton", VelmorUrl::ItemListPage()}, {"bgmPageButton", VelmorUrl::BgmPage()},
        {"opinionsButton", VelmorUrl::OpinionPage()},
    };
    for (const auto& [button, url] : pages) {
        // Read before the tap, while the button is on screen; the page must carry the same words
        // as its title.
        const QString caption = app.Text(button);
        app.Tap(button);
        EXPECT_EQ(app.devices.webView.Url(), url);
        EXPECT_EQ(app.Text("titleText"), caption);
        app.Back();
        ASSERT_EQ(app.Scene(), "Menu") << button;
    }

    for (const char* button : {"faqButton", "contactsButton"}) {
        app.Tap(button);
        app.Confirm();
    }
    // Compares the order as well, so each button must have opened its own address, and only once.
    EXPECT_THAT(app.devices.opener.opened, ElementsAre(VelmorUrl::FAQ(), VelmorUrl::Contant()));
}

TEST(Menu, TheQuestionnaireIsOfferedWithinItsPeriodAndItsVisitIsReported) {
    Driver app;
    app.SignIn();
    // Ends five seconds after the start of 1970, so its period is long over. It is stored after
    // SignIn, so that data loaded there cannot replace it.
    TQuestionnaire::ReplaceAll(TQuestionnaire{.end_at = 5, .site_url = "https://example.test/ask"});
    app.Open("Menu");
    EXPECT_FALSE(app.IsEnabled("questionnaireButton"));

    // Entering by way of Top makes the questionnaire available again, so the same button now
    // works. The expected address is therefore read from the stored record and not from the one
    // made above.
    app.Open("Top");
    app.Tap("menuButton");
    app.Tap("questionnaireButton");
    app.Confirm();
    EXPECT_THAT(app.devices.opener.opened, ElementsAre(TQuestionnaire::Instance()->site_url));
    EXPECT_EQ(app.server.LastCommand("EditUser")["is_questionnaire_visited"], true);
}

TEST(Menu, TheOfficialPageGetsTheAppsUserAgentFromItsFirstRequest) {
    Driver app;
    app.Open("Menu");
    app.Tap("courseButton");
    // Looks at the very first request, since a user agent set too late would show up only in later
    // ones.
    EXPECT_EQ(app.server.Requests("/official/").at(0).Header("User-Agent"), VelmorConfig::UserAgent);
}

TEST(Menu, AVoteThatIsMissingOrNotYetOpenIsReported) {
    Driver app;
    app.Open("Menu");
    // The two replies are used up in order, one for each attempt: first without a vote, then with
    // one that starts in 2096. They are set after the menu is open, so that only the taps meet
    // them.
    app.server.On("GetMstTopics").Once().Edit([](Json& data) { data.erase("vote"); });
    app.server.On("GetMstTopics").Once().Edit([](Json& data) { data["vote"]["start_at"] = 4'000'000'000; });
    for (int attempt = 0; attempt < 2; ++attempt) {
        app.Tap("voteButton");
        EXPECT_EQ(app.Message(), "There is nothing to show yet.");
        app.Confirm();
        EXPECT_FALSE(app.IsCovered());
    }
}

TEST(Menu, TheDebugClearLeavesNoAccountAndNoTable) {
    Driver app;
    app.Open("Menu");
    app.Tap("debugButton");
    app.Confirm();
    app.Confirm();
    EXPECT_TRUE(app.IsVisible("startButton"));
    // After the restart everything is read from storage again, so a table that was cleared only in
    // memory would reappear.
    app.Restart();
    EXPECT_FALSE(UserBasic::Exists());
    EXPECT_FALSE(TUserStatus::Exists());
}

TEST(AboutApp, TheBackKeyClosesTheTermsAndThenLeaves) {
    Driver app;
    app.Open("AboutApp");
    app.Tap("termsButton");
    app.Wait(0.5);
    EXPECT_EQ(app.devices.webView.Url(), VelmorUrl::TermsPage());
    app.Back();
    EXPECT_EQ(app.Scene(), "AboutApp");
    // The first Back was spent on closing the terms; only this one leaves the screen.
    app.Back();
    EXPECT_EQ(app.Scene(), "Top");
}

// Each way out starts again from the stored volume of 0.75. With the music switched off, dragging
// the slider to its end leaves 0 to be heard; switching it on makes that 1, and leaving brings
// 0.75 back.
TEST(Setting, UnsavedVolumesAreHeardOnlyWhileTheScreenIsOpen) {
    Driver app;
    for (const char* wayOut : {"cancelButton", "changeBgmButton", "closeButton"}) {
        app.Open("Setting");
        app.Tap("bgmOnOffToggle");
        app.Drag("bgmVolumeSlider", {{0.7, 0.5}, {1, 0.5}});
        EXPECT_EQ(AudioController::Instance().BgmVolume(), 0);
        app.Tap("bgmOnOffToggle");
        EXPECT_EQ(AudioController::Instance().BgmVolume(), 1);
        app.Tap(wayOut);
        EXPECT_EQ(AudioController::Instance().BgmVolume(), 0.75f) << wayOut;
    }
}

TEST(Setting, SavingKeepsTheLocalSettingsEvenWhenTheServerRefusesThePushSwitches) {
    Driver app;
    app.Open("Setting");
    const bool hadCampaign = UserBasic::PushCampaignEnable();
    for (const char* toggle : {"seOnOffToggle", "levelUpTimelineToggle", "pushCampaignToggle"}) app.Tap(toggle);
    // Only the first save fails. The sound and timeline switches must be stored all the same,
    // while the campaign switch keeps its old value until the server has accepted it.
    app.server.On("EditUser").Once().Fail(500);
    app.Tap("saveButton");
    app.Confirm();
    EXPECT_FALSE(UserBasic::IsSeOn() || UserBasic::IsTimelineDisplayLevelUp());
    EXPECT_EQ(UserBasic::PushCampaignEnable(), hadCampaign);

    app.Tap("saveButton");
    EXPECT_EQ(app.server.LastCommand("EditUser")["push_campaign_enabled"], !hadCampaign);
    // The device's subscription follows the accepted value, so it is checked only after the second
    // save.
    EXPECT_EQ(app.devices.push.topics.contains("/topics/campaign"), !hadCampaign);
    app.Confirm();
    EXPECT_EQ(app.Scene(), "Top");
    app.Restart();
    EXPECT_FALSE(UserBasic::IsSeOn());
}

// A failed save does not make the new sound final: cancelling afterwards must restore both the
// stored switch and the volume being heard.
TEST(Setting, CancellingAfterAFailedSaveBringsTheFormerSoundBack) {
    Driver app;
    app.Open("Setting");
    app.Tap("bgmOnOffToggle");
    app.server.On("EditUser").Fail(500);
    app.Tap("saveButton");
    app.Confirm();
    app.Tap("cancelButton");
    EXPECT_TRUE(UserBasic::IsBgmOn());
    EXPECT_EQ(AudioController::Instance().BgmVolume(), 0.75f);
}

TEST(Setting, TheVisibilityThatWasTappedLastIsSavedAndNeedsACard) {
    Driver app;
    app.Open("Setting");
    app.Tap("sharedSettingButton");
    // Two choices in a row, so that sending the first one, or both, would be noticed: the server
    // must get 0.
    for (const char* choice : {"toggles/2", "toggles/0"}) app.Tap(choice);
    app.Tap("registerButton");
    EXPECT_EQ(app.server.LastCommand("EditUser")["last_played_store_open_range"], 0);
    app.Confirm();
    EXPECT_TRUE(app.Shows("非公開中", "sharedSettingButton"));

    UserBasic::SetRegisteredZeltagAccessCode({});
    app.Tap("sharedSettingButton");
    app.Tap("registerButton");
    app.Confirm();
    // The count is still 1, from the first registration. Without a card the second one ends in a
    // box, and the choices stay open.
    EXPECT_EQ(app.server.Count("EditUser"), 1);
    EXPECT_TRUE(app.IsVisible("toggles"));
}

TEST(BgmChoice, AnAuditionEndsWithTheScreenAndAChosenTrackStays) {
    Driver app;
    app.Open("Setting");
    app.Tap("changeBgmButton");
    // `rows` means whichever list is on show. This tap opens the tracks of the second entry; Back
    // returns to the entries, where rows/1 is that entry again and no longer marked as new.
    app.Tap("rows/1");
    app.Tap("rows/0/auditionButton");
    EXPECT_TRUE(app.devices.audio.Music().name.contains("04_SodiumLamps_short"));
    app.Back();
    EXPECT_TRUE(app.devices.audio.Music().name.contains("01_Afterglow"));
    EXPECT_FALSE(app.IsVisible("rows/1/newImage"));

    app.Tap("rows/1");
    app.Tap("rows/1/useButton");
    app.Confirm();
    EXPECT_EQ(app.Scene(), "Setting");
    EXPECT_TRUE(app.Shows("Last Toll Gate", "changeBgmButton"));
    app.Restart();
    // The Setting screen's saveButton was never tapped: confirming the use of a track stores it at
    // once.
    EXPECT_EQ(UserBasic::CurrentBgmFileName(), "05_LastTollGate");
}

TEST(NameEdit, RefusesEmptyAndHalfWidthNamesAndCutsLongOnesBetweenCharacters) {
    Driver app;
    app.Open("MyPage");
    app.Tap("editNameButton");
    // The second name is refused for its half-width digit; its kana are full width. Neither may
    // reach the server.
    for (const char* refused : {"", "カナ1"}) {
        app.Type("nameInputField", refused);
        app.Tap("saveButton");
        app.Confirm();
    }
    EXPECT_EQ(app.server.Count("EditUser"), 0);

    const QString before = UserBasic::UserName();
    // The fifth character takes two UTF-16 units, so a cut after five units would split it. It is
    // dropped whole, and four characters are sent.
    app.Type("nameInputField", "あいうえ𠮷お");
    app.Tap("saveButton");
    EXPECT_EQ(app.server.LastCommand("EditUser")["name"], "あいうえ");
    EXPECT_EQ(app.Message(), Localize("mypage_edit_name_complete_message"));
    EXPECT_EQ(UserBasic::UserName(), before) << "stored before the completion box is answered";
    app.Confirm();
    EXPECT_EQ(UserBasic::UserName(), "あいうえ");
    EXPECT_FALSE(app.IsVisible("NameEditPopup"));
}

TOUR(Menu) {
    app.Open("Top");
    app.Tap("menuButton");
    app.Snapshot();
    app.Tap("questionnaireButton");
    app.Snapshot("browser");
    app.Confirm();
    app.Tap("carsButton");
    // The page loads on its own time, so the snapshot has to wait for it.
    WebSteps::AwaitPage(app);
    app.Snapshot();
    app.Back();
    app.Tap("aboutAppButton");
    app.Snapshot();
    app.Tap("versionButton");
    app.Snapshot("version");
    app.Tap("closeButton");
    app.Tap("privacyPolicyButton");
    app.Wait(0.5);
    WebSteps::AwaitPage(app);
    app.Snapshot("privacy");
    app.Back();
    // The first Back closes the policy page, the second leaves the screen for the menu.
    app.Back();
    app.Tap("debugButton");
    // The question is left unanswered, so the tour ends without clearing anything.
    app.Snapshot("debug-clear");
}

TOUR(MenuSettings) {
    app.Open("Top");
    app.Tap("menuButton");
    app.Tap("settingButton");
    app.Snapshot();
    app.Tap("sharedSettingButton");
    app.Snapshot("visibility");
    app.Tap("registerButton");
    app.Confirm();
    app.Tap("changeBgmButton");
    app.Snapshot();
    app.Tap("rows/1");
    app.Tap("rows/0/auditionButton");
    app.Snapshot();
    app.Tap("rows/0/useButton");
    app.Snapshot("use");
    app.Confirm();
    app.Tap("pushEventToggle");
    app.Snapshot("switches");
    app.Tap("saveButton");
    app.Snapshot("saved");
    app.Confirm();
}

}  // namespace
}  // namespace velmor
