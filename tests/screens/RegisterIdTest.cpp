#include <mutex>

#include <QDirIterator>

#include "framework/config/VelmorUrl.h"
#include "framework/text/Localize.h"
#include "framework/util/VelmorUtil.h"
#include "model/UserBasic.h"
#include "model/records/TCar.h"
#include "platform/device/Files.h"
#include "screens/shell/SceneData.h"
#include "screens/shell/VelmorSceneLoader.h"
#include "standin/art/SpareCard.h"
#include "standin/world/State.h"
#include "tests/support/AccountSteps.h"

namespace velmor {
namespace {

using namespace AccountSteps;
using namespace WebSteps;
using standin::Json;
using standin::World;
using testing::HasSubstr;

constexpr const char* Code = World::SpareAccessCode;
constexpr const char* GroupedCode = "3000-1111-2222-3333-4444";

// Both links default to absent, so `{}` is a player with neither and a test names just the ones it
// needs.
struct Links {
    bool account = false;
    bool card = false;
};

/// Signs in as the veteran, stripped of the links that are not asked for.
void SignInWith(Driver& app, Links links) {
    // The world is edited before signing in, so that the app starts from the changed account. An
    // account link is given the spare mail address, whereas a card is never added: it is merely
    // left in place when asked for.
    app.World().Edit(app.UniqueId(), [&](standin::Account& account) {
        account.mail = links.account ? World::SpareMail : "";
        if (!links.card) account.card = {};
    });
    app.SignIn();
}

void OpenWith(Driver& app, Links links) {
    SignInWith(app, links);
    app.Open("RegisterId");
}

void Link(Driver& app, const QString& mail = World::SpareMail) {
    app.Tap("hlidButton");
    app.Tap("loginButton");
    LogInAs(app, mail);
}

void OfferCards(Driver& app, const QStringList& codes) {
    Json cards = Json::array();
    for (const QString& code : codes) cards.push_back({{"access_code", code.toStdString()}});
    // This sets the whole answer, so a later call replaces the offered cards. An empty list is
    // still a valid answer.
    app.server.On("GetRegisteredHlCards").Data({{"hl_cards", cards}});
}

void OpenCamera(Driver& app) {
    OpenWith(app, {.account = true});
    app.Tap("zelvatagButton");
    app.Tap("shootButton");
    // The shutter is not ready as soon as the scene opens, and a tap before that would test
    // nothing.
    ASSERT_TRUE(app.StepUntil([&] { return app.IsEnabled("shutterButton"); }));
}

TEST(RegisterId, LinksAnAccountRegistersATypedCardAndReleasesIt) {
    Driver app;
    OpenWith(app, {});
    // Without an account the card button leads no further than a message, so the account has to be
    // linked first.
    app.Tap("zelvatagButton");
    EXPECT_EQ(app.Message(), Localize("readAccessCode_sign_up_message"));
    app.Confirm();

    app.Tap("hlidButton");
    app.Tap("signUpButton");
    EXPECT_EQ(app.Text("titleText"), "Sign up");
    LogInAs(app, "new@example.com");
    EXPECT_EQ(app.Message(), Localize("registered_hlid"));
    app.Confirm();

    // The inputs have 19 digits, 21 digits, and 20 digits with dashes between the groups. All are
    // refused by the app itself, as the request count of zero below shows.
    for (const char* wrong : {"3000111122223333444", "300011112222333344440", GroupedCode}) {
        app.Type("textField", wrong);
        app.Tap("registerButton");
        EXPECT_EQ(app.Message(), Localize("enter_20_digit_access_code"));
        app.Confirm();
    }
    EXPECT_EQ(app.server.Count("RegisterArCard"), 0);

    app.Type("textField", Code);
    app.Tap("registerButton");
    EXPECT_THAT(app.Message().toStdString(), HasSubstr(GroupedCode));
    // The first confirmation answers the question about the code, the second closes the notice
    // that follows.
    app.Confirm();
    app.Confirm();
    EXPECT_EQ(app.Text("connectionStatusLabel"), "Link complete!!");
    EXPECT_FALSE(app.IsVisible("registerButton"));
    EXPECT_TRUE(VelmorSceneLoader::CheckFunctionAvailable(VelmorConfig::FunctionBlockType::Garage));

    // The car is there to show what a release takes along: it must survive the failed attempt and
    // vanish with the successful one.
    TCar::Add(TCar::Create());
    app.server.On("ReleaseArCard").Once().Fail(500);
    for (const bool succeeds : {false, true}) {
        // The failure is scripted once, so the first round meets it and the second succeeds. Each
        // round passes two questions and ends in a message, which is compared before it is
        // confirmed.
        app.Tap("zelvatagButton");
        app.Confirm();
        app.Confirm();
        EXPECT_EQ(app.Message() == Localize("zelvatag_card_release"), succeeds);
        app.Confirm();
        EXPECT_EQ(UserBasic::IsZeltagRegistered(), !succeeds);
        EXPECT_EQ(TCar::Exists(), !succeeds);
    }
    EXPECT_EQ(app.Text("connectionStatusLabel"), Localize("link_incomplete"));
}

TEST(RegisterId, ACardFromBeforeTheLinkIsReleasedAndOfferedAgain) {
    Driver app;
    OpenWith(app, {.card = true});
    Link(app);
    EXPECT_EQ(app.Message(), Localize("complete_link_hlid"));
    app.Confirm();
    // Linking the account gives up the card that was registered without one, so the button to
    // register a card must be showing again.
    EXPECT_EQ(app.server.Count("ReleaseArCard"), 1);
    EXPECT_TRUE(app.IsVisible("registerButton"));
    // The note that a card was linked alone must be gone by now, or a later link would act on it
    // again.
    EXPECT_FALSE(SceneData::HasKey("usedCardLinkageOnly"));
}

TEST(RegisterId, AnAbandonedLinkDoesNotLaterReleaseACardThatIsGone) {
    Driver app;
    OpenWith(app, {.card = true});
    app.Tap("hlidButton");
    app.Tap("loginButton");
    // The login is left before it is finished, which is the case that could leave a stale note
    // about the card behind.
    app.BackNow();
    app.Step();
    app.Back();
    ASSERT_EQ(app.Scene(), "RegisterId");

    app.Tap("zelvatagButton");
    // The three boxes release the card by hand. The count of 1 below is that release, so the link
    // completed afterwards must not have sent another.
    for (int box = 0; box < 3; ++box) app.Confirm();
    Link(app);
    app.Confirm();
    EXPECT_EQ(app.server.Count("ReleaseArCard"), 1);
    EXPECT_TRUE(app.IsVisible("registerButton"));
}

TEST(RegisterId, ALinkThatFailsLeadsBack) {
    Driver app;
    OpenWith(app, {});
    // This address already belongs to another player, so the server refuses the link.
    Link(app, World::RookieMail);
    EXPECT_EQ(app.Message(), "This ID is already linked to another player.");
    app.Confirm();
    app.Confirm();
    EXPECT_THAT(app.devices.opener.opened, testing::ElementsAre(VelmorUrl::FAQ()));
    ASSERT_EQ(app.Scene(), "RegisterId");

    // The page arrives without an error but is empty. That too must end back on the screen, with
    // no card registration offered.
    app.server.On("/hlid_login/").Body("<body></body>", "text/html");
    Link(app);
    EXPECT_EQ(app.Scene(), "RegisterId");
    EXPECT_FALSE(app.IsVisible("registerButton"));
}

TEST(RegisterId, OffersTheAccountsCardsAndAFieldWhileThereIsRoom) {
    Driver app;
    OpenWith(app, {.account = true});
    const QString first(20, '1'), second(20, '2'), third(20, '3');
    // Declining the question registers nothing and leaves the popup open, so several choices can
    // be tried in a row.
    const auto expectToAskAbout = [&](const QString& code) {
        app.Tap("registerButton");
        EXPECT_TRUE(app.Message().startsWith(VelmorUtil::FormatAccessCodeString(code))) << code.toStdString();
        app.Decline();
    };

    OfferCards(app, {first, second});
    app.Tap("zelvatagButton");
    EXPECT_FALSE(app.IsVisible("thirdCard"));
    app.Tap("secondCard");
    expectToAskAbout(second);
    // Typing takes over from the card chosen just before, so the question must now name the typed
    // code.
    app.Type("textField", Code);
    expectToAskAbout(Code);
    app.Tap("closeButton");

    // With four cards on offer the text field gives way. The first card is chosen from the start,
    // as the question shows before any card is tapped.
    OfferCards(app, {first, second, third, Code});
    app.Tap("zelvatagButton");
    EXPECT_FALSE(app.IsVisible("textField"));
    expectToAskAbout(first);
    app.Tap("thirdCard");
    expectToAskAbout(third);
    app.Tap("closeButton");

    // The answer lacks the list altogether, which must open the popup just as an empty list would.
    app.server.On("GetRegisteredHlCards").Data(Json::object());
    app.Tap("zelvatagButton");
    EXPECT_TRUE(app.IsVisible("accessCodePopup"));
}

/// The picture of the one text detection that was asked for.
Bitmap SentStrip(const Driver& app) {
    const auto requests = app.server.Requests("/text/");
    if (requests.size() != 1) {
        // The fatal assertions of GoogleTest need a function that returns void, so the failure is
        // added by hand and an empty picture returned.
        ADD_FAILURE() << requests.size() << " text detections";
        return {};
    }
    // The picture travels as base64 text inside the JSON request and is decoded to check its real
    // size and pixels.
    const auto content =
        Json::parse(requests[0].body.toStdString())["requests"][0]["image"]["content"].get<std::string>();
    return Bitmap::Decode(QByteArray::fromBase64(QByteArray::fromStdString(content)));
}

TEST(ReadAccessCode, PostsTheStripBehindTheWindowAndRegistersItsDigits) {
    Driver app(Rig::Language::English, {375, 667});
    app.devices.camera.frame = Bitmap::Filled(1280, 640, {0, 0, 1});
    OpenCamera(app);
    // Two taps in quick succession must take one picture: `SentStrip` fails on any number of
    // requests but one.
    app.TapNow("shutterButton");
    app.Tap("shutterButton");

    const Bitmap strip = SentStrip(app);
    EXPECT_EQ(strip.Width(), 375);
    EXPECT_EQ(strip.Height(), 90);
    // Rows 1 and 88 lie just inside the edges of the 90 rows. Blue there means the strip holds
    // nothing but the camera's picture.
    for (const int y : {1, 88}) EXPECT_GT(strip.Pixel(187, y).b, 0.9) << "neither the frame nor the shade is in it";

    app.Confirm();
    EXPECT_EQ(app.server.LastCommand("RegisterArCard")["access_code"], Code);
    app.Confirm();
    EXPECT_EQ(app.Text("connectionStatusLabel"), "Link complete!!");

    // With a card already registered, opening the camera scene directly must show its code and
    // leave the camera off.
    app.Open("ReadAccessCode");
    app.Wait(1);
    EXPECT_FALSE(app.devices.camera.isPlaying);
    EXPECT_THAT(app.Message().toStdString(), HasSubstr(GroupedCode));
}

TEST(ReadAccessCode, TheStripHasWholeRowsOnlyAndLiesWhereTheWindowIsShown) {
    // 1.4253 pixels to the canvas unit: the window is 256.6 pixels tall, of which the strip takes 256 whole rows.
    Driver app(Rig::Language::English, {1069, 2000});
    app.devices.camera.frame = Bitmap::Filled(1280, 640, {0, 0, 1});
    OpenCamera(app);
    // Captured before the shutter is tapped, while the window is still on the screen.
    const Bitmap shown = app.Capture();
    app.Tap("shutterButton");

    const Bitmap strip = SentStrip(app);
    ASSERT_EQ(strip.Height(), 256);
    // Rows from the bottom, as the strip is taken: the middle of the screen.
    const int lowest = (shown.Height() - strip.Height()) / 2;
    // With 2000 rows on the screen, `lowest` is (2000 - 256) / 2 = 872 and `highest` is 872 + 255
    // = 1127.
    const int highest = lowest + strip.Height() - 1;
    // The camera shows pure blue, so much red with little blue can be told apart as the frame.
    const auto isFrame = [&](int row) {
        const Color pixel = shown.Pixel(shown.Width() / 2, row);
        return pixel.r > 0.8 && pixel.b < 0.4;
    };
    EXPECT_TRUE(isFrame(lowest) && isFrame(highest)) << "the strip's edges lie on the window's frame";
    // The rows tested are 870 and 1129. The ones directly beside the strip are skipped, because a
    // window of 256.6 pixels can cover part of them.
    EXPECT_FALSE(isFrame(lowest - 2) || isFrame(highest + 2)) << "the strip ends with the window";
}

TEST(ReadAccessCode, WhateverGoesWrongTheCameraComesBack) {
    Driver app;
    OpenCamera(app);
    const auto expectRetakeAfter = [&](const char* key) {
        app.Tap("shutterButton");
        // The generous limit is for the stalled request, whose message comes only when the app
        // stops waiting for an answer.
        ASSERT_TRUE(app.StepUntil([&] { return !app.Message().isEmpty(); }, 61));
        app.Settle();
        EXPECT_EQ(app.Message(), Localize(key));
        // The camera rests while the message is up, and confirming the message is what starts it
        // again.
        EXPECT_FALSE(app.IsCovered() || app.devices.camera.isPlaying);
        app.Confirm();
        EXPECT_TRUE(app.devices.camera.isPlaying);
    };

    // Three faults are queued, each for one request: an HTTP error, a body that is not JSON, and
    // no answer at all. All must end in the same message.
    app.server.On("/text/").Once().Http(500);
    app.server.On("/text/").Once().Body("<html>");
    app.server.On("/text/").Once().Stall();
    for (int fault = 0; fault < 3; ++fault) expectRetakeAfter("incomplehensible_response");
    app.server.SetDetectedText("");
    expectRetakeAfter("accesscode_parse_error");
    // The code has 20 digits, and the second line adds four more, so the text as a whole no longer
    // passes as a code.
    app.server.SetDetectedText(QString(GroupedCode) + "\n2026");
    expectRetakeAfter("enter_20_digit_access_code");

    app.server.SetDetectedText(Code);
    // Here the reading succeeds and the registration fails. Declining what is offered next must
    // bring the camera back as well.
    app.server.On("RegisterArCard").Fail(503);
    app.Tap("shutterButton");
    app.Confirm();
    app.Decline();
    EXPECT_TRUE(app.devices.camera.isPlaying);
}

TEST(Secrets, NoneIsLoggedOrStoredInTheClear) {
    Driver app;
    const standin::Keys& keys = app.server.GetKeys();
    QStringList secrets{Code, GroupedCode, "3000 1111", keys.signUpSecret, keys.savePassword, keys.textDetectionKey};
    for (const QByteArray& key : {keys.initialKey, keys.fileKey}) secrets << key.toBase64() << key.toHex();

    std::mutex mutex;
    for (const char* command : {"GetNonce", "SignUp", "Login", "GetHlidRegistrationToken", "GetAccountHandoverToken"}) {
        // The edit changes nothing and merely notes the values in each answer. The mutex covers
        // the list because answers may be made on another thread than the test's.
        app.server.On(command).Edit([&](Json& data) {
            const std::scoped_lock lock(mutex);
            for (const char* member : {"nonce", "unique_id", "session_id", "token", "key"})
                if (data.contains(member)) secrets << data[member].get<QString>();
        });
    }
    // Log lines, file paths and file contents are joined into one text, hidden files and
    // subfolders included, and every value gathered so far is searched for in it.
    const auto expectNoLeak = [&] {
        QByteArray written = app.LogLines().join('\n').toUtf8();
        for (QDirIterator file(app.Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            written += path.toUtf8() + Files::Read(path).value();
        }
        // Without its zero bytes, a secret stored as UTF-16 is found too.
        written.replace('\0', "");
        const std::scoped_lock lock(mutex);
        for (const QString& secret : secrets) EXPECT_FALSE(written.contains(secret.toUtf8())) << secret.toStdString();
    };

    app.Launch();
    ReachNameEntry(app);
    EnterName(app);
    VelmorSceneLoader::LoadRegisterIdScene();
    app.Settle();
    Link(app);
    app.Confirm();
    app.Tap("shootButton");
    app.Wait(1);
    app.Tap("shutterButton");
    app.Confirm();
    app.Confirm();
    // Without a registered code the search would prove little, so the test stops here if the steps
    // did not get that far.
    ASSERT_EQ(UserBasic::RegisteredZeltagAccessCode(), Code);
    expectNoLeak();

    // Without its data folder the app starts as if new and gets the player back through the
    // account, which writes everything once more by another route.
    Files::RemoveFolder(app.Path("data"));
    app.Restart();
    app.Launch();
    app.Tap("restoreButton");
    LogInAs(app, World::SpareMail);
    app.Confirm();
    VelmorSceneLoader::LoadRegisterIdScene();
    app.Settle();
    ASSERT_EQ(UserBasic::RegisteredZeltagAccessCode(), Code);
    EXPECT_TRUE(secrets.contains(UserBasic::UniqueId()));
    expectNoLeak();
}

/// The garage asks for a card, and so leads here.
void TapInFromTop(Driver& app, Links links) {
    SignInWith(app, links);
    app.Open("Top");
    app.Tap("garageButton");
    app.Confirm();
}

TOUR(AccountLink) {
    TapInFromTop(app, {});
    app.Snapshot();
    app.Tap("hlidButton");
    app.Snapshot("choice");
    app.Tap("loginButton");
    AwaitPage(app);
    app.Snapshot();
    LogInAs(app, World::SpareMail);
    app.Snapshot("done");
    // The answer is set before the confirmation that leads on to the card popup. With no card on
    // offer, the popup is left with typing.
    OfferCards(app, {});
    app.Confirm();
    app.Snapshot("type");
}

TOUR(CardRegistration) {
    // The camera is given a drawing of the spare card before its scene opens, so the snapshots
    // show a card behind the window.
    app.devices.camera.Hold(Bitmap::Decode(standin::art::DrawSpareCard()));
    TapInFromTop(app, {.account = true});
    OfferCards(app, {World::VeteranAccessCode, Code});
    app.Tap("zelvatagButton");
    app.Snapshot("cards");
    app.Tap("shootButton");
    app.Wait(1);
    app.Snapshot();
    app.Tap("shutterButton");
    app.Snapshot("confirm");
    app.Confirm();
    app.Confirm();
    app.Snapshot("complete");
    app.Tap("zelvatagButton");
    app.Confirm();
    app.Snapshot("release");
    app.Confirm();
    app.Snapshot("released");
    app.Confirm();
}

}  // namespace
}  // namespace velmor
