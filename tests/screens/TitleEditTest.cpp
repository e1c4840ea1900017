/*
 * Walks through choosing a car's title and keeping its favourites, always starting from
 * OpenTitles. Apply carries a change from its button through the question to the closing message.
 * The tests then read the page by position, so they depend on the order in which favourites are
 * added and removed.
 */
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

/// The first car has ten titles; it bears the first, and the first three are its favourites.
void OpenTitles(Driver& app) {
    app.Open("Top");
    app.Tap("garageButton");
    app.Tap("rows/0");
    app.Tap("titleEditButton");
}

// Opens the question, agrees to it and closes the message that follows. After a failure that
// message is the error, and the question is still open behind it.
void Apply(Driver& app, const QString& button) {
    app.Tap(button);
    app.Tap("confirmButton");
    app.Confirm();
}

TEST(TitleEdit, OffersWhatSuitsTheOneSelectedTitle) {
    Driver app;
    OpenTitles(app);
    // This is the title the car bears, so there is nothing to change to. Selecting in the stock
    // below takes the selection away from the favourites.
    app.Tap("favorites/0");
    EXPECT_FALSE(app.IsEnabled("changeButton"));
    app.Tap("stock/1");
    EXPECT_FALSE(app.IsOn("favorites/0"));
    EXPECT_TRUE(app.IsEnabled("changeButton"));
    EXPECT_TRUE(app.IsVisible("releaseButton"));
    EXPECT_FALSE(app.IsVisible("registerButton"));
}

TEST(TitleEdit, EachChangeIsSentAndReadBack) {
    Driver app;
    OpenTitles(app);
    const QString title = app.Text("stock/5");
    app.Tap("stock/5");
    Apply(app, "registerButton");
    EXPECT_EQ(app.Text("numberOfFavoriteTitle"), "4/10");
    EXPECT_TRUE(app.IsVisible("initialText"));

    // The fourth favourite was added at the end, at index 3. Releasing index 0 later moves it up
    // to 2.
    app.Tap("favorites/3");
    Apply(app, "changeButton");
    EXPECT_EQ(app.Text("nowTitle"), title);

    app.Tap("favorites/0");
    Apply(app, "releaseButton");
    EXPECT_EQ(app.Text("favorites/2"), title);
    app.Back();
    EXPECT_TRUE(app.Shows(title));
}

TEST(TitleEdit, AFailureOrFullFavouritesLeaveTheQuestionOpen) {
    Driver app;
    // Json(10, "Other") is an array of ten copies, which fills all ten places.
    app.server.On("GetTitleList").Edit([](Json& data) { data["favorite_titles"] = Json(10, "Other"); });
    app.server.On("ModifyTitle").Fail(500);
    OpenTitles(app);
    app.Tap("stock/5");
    // Registering is refused without a request because the favourites are full; changing is sent
    // and fails. Neither reads the titles again.
    for (const char* button : {"registerButton", "changeButton"}) {
        Apply(app, button);
        EXPECT_TRUE(app.IsVisible("confirmButton"));
        app.Tap("closeButton");
    }
    EXPECT_EQ(app.server.Count("AddFavoriteTitle"), 0);
    EXPECT_EQ(app.server.Count("GetTitleList"), 1);
}

TOUR(TitleEdit) {
    OpenTitles(app);
    app.Snapshot();
    app.Tap("stock/4");
    app.Tap("registerButton");
    app.Snapshot("add");
    app.Tap("confirmButton");
    app.Snapshot("added");
    app.Confirm();
    app.Tap("favorites/1");
    app.Snapshot("selected");
    app.Tap("changeButton");
    app.Snapshot("change");
    app.Tap("confirmButton");
    app.Confirm();
    app.Tap("favorites/1");
    app.Tap("releaseButton");
    app.Snapshot("remove");
    // The list read back after the release is empty, which gives the last picture.
    app.server.On("GetTitleList").Data(Json::object());
    app.Tap("confirmButton");
    app.Confirm();
    app.Snapshot("empty");
}

}  // namespace
}  // namespace velmor
