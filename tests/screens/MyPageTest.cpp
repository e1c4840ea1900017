#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

TEST(MyPage, OffersNothingToSaveWithoutALicence) {
    Driver app;
    app.Open("MyPage");
    for (const char* button : {"saveImageButton", "shareImageButton", "fullScreenButton"})
        EXPECT_FALSE(app.IsEnabled(button)) << button;
    EXPECT_EQ(app.Text("infomationText"), Localize("mypage_information"));

    UserBasic::SetRegisteredZeltagAccessCode({});
    // The screen is opened again in the same app, so the cleared access code is the only thing
    // that can change the text.
    app.Open("MyPage");
    EXPECT_EQ(app.Text("infomationText"), Localize("mypage_information_unlinked"));
}

TEST(MyPage, SavesSharesAndEnlargesTheLicence) {
    Driver app;
    app.SignIn();
    UserBasic::SetLicenceImage(Bitmap::Filled(8, 16, Color::White()));
    app.Open("MyPage");

    using enum Gallery::Result;
    for (const auto& [answer, key] : {std::pair{Failed, "error_occurred"},
                                      {PermissionDenied, "photo_auth_message"},
                                      {Saved, "mypage_save_image_complete_message"}}) {
        app.devices.gallery.answer = answer;
        app.Tap("saveImageButton");
        EXPECT_EQ(app.Message(), Localize(key));
        app.Confirm();
        EXPECT_FALSE(app.IsCovered());
    }
    // `Saved` is the last answer in the loop, and the newest entry in the gallery is the one read
    // here.
    const auto& saved = app.devices.gallery.saved.back();
    EXPECT_EQ(saved.album, "VelmorCorvane");
    EXPECT_THAT(saved.fileName.toStdString(), testing::MatchesRegex("license_[0-9]{14}\\.png"));

    app.Tap("shareImageButton");
    EXPECT_EQ(app.devices.shareSheet.files.size(), 1);

    app.Tap("fullScreenButton");
    // The licence was set 8 wide and 16 high, so 16 by 8 means that the full-screen view turns it
    // by a quarter.
    EXPECT_EQ(app.Picture("fullScreenImage/picture").Size(), (Vector2{16, 8}));
    app.Tap("fullScreenImage");
    EXPECT_FALSE(app.IsVisible("fullScreenImage"));
}

TEST(MyPage, AsksForTheCarTicketsUntilItHasThem) {
    Driver app;
    // Counts beyond the cards are held at the ends: 9 shows card 6-6 and -4 shows 5-0, while 3
    // lies inside and shows 5-3.
    for (const auto& [count, card] : {std::pair{3, "5-3"}, {9, "6-6"}, {-4, "5-0"}}) {
        app.Open("MyPage");
        app.server.On("GetUserStatus").Once().Fail(500);
        app.Tap("carTicketButton");
        app.Confirm();
        EXPECT_FALSE(app.IsVisible("carTicketPopup"));

        app.server.On("GetUserStatus").Once().Edit([count](Json& data) { data["car_tickets_num"] = count; });
        // The edited answer serves a single request. The second showing must therefore draw the
        // same card from what the screen already holds.
        for (int showing = 0; showing < 2; ++showing) {
            app.Tap("carTicketButton");
            EXPECT_EQ(app.Picture("hp600CarCardImage").Path(), Format("Textures/Card/ScrappedCard_{0}_317x155", card));
            app.Tap("carTicketPopup/closeButton");
        }
    }
}

TEST(MyPage, LeadsToTheMilesTheFriendsAndTheAccount) {
    Driver app;
    app.Open("MyPage");
    for (const auto& [button, scene] :
         {std::pair{"mileButton", "Mile"}, {"friendButton", "Friend"}, {"registerIdButton", "RegisterId"}}) {
        app.Tap(button);
        EXPECT_EQ(app.Scene(), scene);
        app.Back();
    }
}

TOUR(MyPage) {
    app.Open("Top");
    app.Tap("myPageButton");
    app.Snapshot("empty");
    app.Tap("carTicketButton");
    app.Snapshot("carTicket");
    app.Tap("carTicketPopup/closeButton");
    app.Tap("editNameButton");
    EXPECT_TRUE(app.IsVisible("NameEditPopup"));
    app.Snapshot("name");
    app.Type("nameInputField", "カナタ");
    app.Tap("saveButton");
    app.Snapshot("name-changed");
    app.Confirm();
}

}  // namespace
}  // namespace velmor
