#include "model/RecordFormat.h"
#include "screens/garage/AlbumDetailPopup.h"
#include "standin/world/State.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

// Enters through the first car's row. The set and reset test relies on this, because it reads the
// stored picture of cars[0].
void OpenGaragePictures(Driver& app) {
    app.Open("Garage");
    app.Tap("rows/0");
    app.Tap("selectImageButton");
}

TTamvaleStoreRank TournamentRow() {
    TTamvaleStoreRank row;
    row.name = "ミナト";
    row.visual_model_id = 1;
    // Shown as 123.46m in the popup: the value is in thousandths of a metre and is rounded to two
    // places.
    row.result = 123'456;
    row.challengeRank = 1;
    row.challengeCount = 31;
    row.updateRank = 4;
    return row;
}

TEST(Album, SaysHowLongEachPictureIsKept) {
    Driver app;
    app.server.On("GetAlbumList").Edit([now = RecordFormat::PhoneUnixTime()](Json& data) {
        // The ages are counted from the current time, so the expected texts hold on any day. A
        // picture 14 days old is on its last day, and one of 15 days is marked as expired.
        data["albums"][1]["timestamp"] = now - 14 * standin::day;
        data["albums"][2]["timestamp"] = now - 15 * standin::day;
        // Seven pictures remain. With six cells to a page, the second page holds one row.
        data["albums"].erase(data["albums"].begin() + 7, data["albums"].end());
    });
    app.Open("Album");
    EXPECT_EQ(app.server.LastCommand("GetAlbumList")["img_type"], 1);
    EXPECT_TRUE(app.Picture("rows/0/image"));
    EXPECT_EQ(app.Text("rows/0/timeLimitTextField"), "14 d");
    EXPECT_EQ(app.Text("rows/1/timeLimitTextField"), "Last day");
    EXPECT_FALSE(app.IsVisible("rows/1/expire"));
    EXPECT_TRUE(app.IsVisible("rows/2/expire"));
    app.Tap("nextButton");
    EXPECT_EQ(app.RowCount("rows"), 1);
}

TEST(Album, WithoutAListCountsZero) {
    Driver app;
    // The answer has no list at all, not an empty one; the count must still be drawn, with two
    // digits.
    app.server.On("GetAlbumList").Data(Json::object());
    app.Open("Album");
    EXPECT_EQ(app.Text("countText"), "00");
    EXPECT_TRUE(app.IsVisible("noDataText"));
}

TEST(Album, SavesAndSharesTheFullPictureOrSaysWhyNot) {
    Driver app;
    app.Open("Album");
    app.Tap("rows/0");
    EXPECT_FALSE(app.IsVisible("setGarageButton"));
    // Steps until a message is up, reads it and closes it. Closing matters: a message left open
    // would satisfy the wait of the next call at once, and its old text would be read again.
    const auto tap = [&](const char* button) {
        app.Tap(button);
        EXPECT_TRUE(app.StepUntil([&] { return !app.Message().isEmpty(); }, 60));
        app.Settle();
        const QString title = app.Text("TextPopup/titleField"), message = app.Message();
        app.Confirm();
        return title + ": " + message;
    };

    app.server.On("/img/").Http(404);
    EXPECT_TRUE(tap("saveButton").startsWith("Could not save"));
    EXPECT_TRUE(tap("shareButton").startsWith("Could not share"));
    EXPECT_TRUE(app.devices.gallery.saved.empty());
    // Drops the 404 rule, so that the downloads from here on succeed.
    app.server.Forget();

    EXPECT_TRUE(tap("saveButton").startsWith("Saved"));
    const auto saved = app.devices.gallery.saved.at(0);
    EXPECT_EQ(saved.album, "VelmorCorvane");
    EXPECT_TRUE(saved.fileName.startsWith("grage_"));
    EXPECT_EQ(Bitmap::Decode(saved.bytes).Width(), 1360);
    // The picture itself can be fetched now, so this failure comes from the gallery alone and must
    // be told in the same way.
    app.devices.gallery.answer = Gallery::Result::PermissionDenied;
    EXPECT_TRUE(tap("saveButton").startsWith("Could not save"));

    // Tapped without the helper, which would wait for a message. A single file on the sheet also
    // shows that the failed share above handed over nothing.
    app.Tap("shareButton");
    EXPECT_EQ(app.devices.shareSheet.files.size(), 1);
}

TEST(Album, ThePopupKeepsNothingOfThePictureBefore) {
    Driver app;
    app.Open("Album");
    // The first picture is held back while the popup is filled again for a row without one. When
    // it arrives late, it must not appear in the popup's new contents.
    app.server.On("/img/").Stall();
    app.Tap("rows/0");
    AlbumDetailPopup::Instance().Initialize(TournamentRow(), 12, {});
    app.server.Release();
    app.Settle();
    EXPECT_FALSE(app.Picture("albumPopup/image"));
    EXPECT_FALSE(app.IsEnabled("fullScreenButton"));
    EXPECT_FALSE(app.IsVisible("saveButton"));
    EXPECT_EQ(app.Text("playTime"), "-");
    EXPECT_EQ(app.Texts("distance"), QStringList({"Distance", "123.46m", "- pl.", "(of 12)"}));
    EXPECT_TRUE(app.IsVisible("challenge/mvpImage"));
}

TEST(GaragePicture, IsSetAndResetAndItsMarkSurvivesAPageTurn) {
    Driver app;
    // Reads the account on the server's side, not what the client believes.
    const auto picture = [&] { return app.World().Read(app.UniqueId()).card.cars[0].picture; };
    // Turning the page forth and back makes the cells show their marks anew. Every marked cell is
    // collected, so an old mark left beside the new one would fail the comparison.
    const auto marked = [&] {
        app.Tap("nextButton");
        app.Tap("prevButton");
        std::vector<int> cells;
        for (int i = 0; i < 6; ++i)
            if (app.IsVisible(Format("rows/{0}/selectedImage", i))) cells.push_back(i);
        return cells;
    };
    OpenGaragePictures(app);
    EXPECT_EQ(app.Text("countText"), "12");
    EXPECT_EQ(marked(), std::vector{1});
    const QString before = picture();

    app.Tap("rows/3");
    app.Tap("setGarageButton");
    app.Decline();
    EXPECT_EQ(app.server.Count("SetGarageImage"), 0);
    // Declining leaves the popup open, so the button can be tapped again. The first confirmation
    // answers the question and the second closes the message that follows.
    app.Tap("setGarageButton");
    app.Confirm();
    app.Confirm();
    EXPECT_FALSE(app.IsVisible("albumPopup"));
    EXPECT_TRUE(app.IsVisible("rows/3/selectedImage"));
    EXPECT_EQ(marked(), std::vector{3});
    EXPECT_NE(picture(), before);

    app.server.On("DeleteGarageImage").Once().Fail(500);
    // Cell 0 resets the picture instead of opening one. The first attempt fails and the mark stays
    // on cell 3; the second succeeds, moves the mark to cell 0 and empties the stored picture.
    for (const int expected : {3, 0}) {
        app.Tap("rows/0");
        app.Confirm();
        app.Confirm();
        EXPECT_EQ(marked(), std::vector{expected});
    }
    EXPECT_EQ(picture(), "");
}

TEST(GaragePicture, OneThatHasLeftTheAlbumMarksNothing) {
    Driver app;
    app.server.On("GetAlbumList").Data(Json::object());
    OpenGaragePictures(app);
    EXPECT_EQ(app.Text("countText"), "00");
    // The count covers pictures only. The one row left is the reset cell, and it must not take
    // over the mark of a picture that is no longer listed.
    EXPECT_EQ(app.RowCount("rows"), 1);
    EXPECT_FALSE(app.IsVisible("selectedImage"));
}

TOUR(Album) {
    app.Open("Top");
    app.Tap("garageButton");
    app.Tap("albumButton");
    app.Snapshot();
    app.Tap("informationButton");
    app.Snapshot("information");
    app.Confirm();
    app.Tap("rows/1");
    app.Snapshot("picture");
    app.Tap("fullScreenButton");
    app.Snapshot("full-screen");
    app.Back();
    app.Tap("saveButton");
    app.Snapshot("saved");
    app.Confirm();
    app.Tap("closeButton");
    app.Back();
    // Set only after the first visit, so the same tour shows the filled album first and the empty
    // one when it is entered again.
    app.server.On("GetAlbumList").Data(Json::object());
    app.Tap("albumButton");
    app.Snapshot("empty");
}

TOUR(GaragePicture) {
    app.Open("Top");
    app.Tap("garageButton");
    app.Tap("rows/0");
    app.Tap("selectImageButton");
    app.Snapshot();
    app.Tap("rows/2");
    app.Snapshot("picture");
    app.Tap("setGarageButton");
    app.Snapshot("question");
    app.Confirm();
    app.Snapshot("set");
    app.Confirm();
    app.Tap("rows/0");
    app.Snapshot("default");
    app.Confirm();
}

}  // namespace
}  // namespace velmor
