/*
 * Drives the car deletion screen against a server held by the test, and compares the rows shown
 * with the account kept there. The tests change an answer or the account before or after the
 * screen opens, then tap, confirm and count the DeleteCar requests.
 */
#include "standin/world/State.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

/// The veteran has 14, of which three are reserved.
size_t CarsOnServer(Driver& app) {
    return app.World().Read(app.UniqueId()).card.cars.size();
}

TEST(DeleteCars, DeletesOneOnceAndThenTheRest) {
    Driver app;
    app.Open("DeleteCars");
    // Deleting row 0 must move this car up into its place.
    const QString kept = app.Text("rows/1/nameText");
    app.Tap("rows/0");
    app.TapNow("deleteButton");
    // Two taps in a row must still send one request.
    app.Tap("deleteButton");
    EXPECT_EQ(app.server.Count("DeleteCar"), 1);
    app.Confirm();
    EXPECT_FALSE(app.IsVisible("deletePopup"));
    EXPECT_EQ(app.Text("countText"), "2");
    EXPECT_EQ(app.Text("rows/0/nameText"), kept);

    app.Tap("allDeleteButton");
    app.Decline();
    EXPECT_EQ(CarsOnServer(app), 13u);
    app.Tap("allDeleteButton");
    app.Confirm();
    // The account goes from 14 to 13 to 11, so the cars that were not reserved stay.
    EXPECT_EQ(CarsOnServer(app), 11u);
    EXPECT_FALSE(app.IsEnabled("allDeleteButton"));
    EXPECT_TRUE(app.IsVisible("noDataText"));
}

TEST(DeleteCars, DeletesAllOnlyWhenThePlayerHasSeenThemAll) {
    Driver app;
    app.Open("DeleteCars");
    app.World().Edit(app.UniqueId(), [](standin::Account& me) { me.card.cars[0].reservedForDeletion = true; });
    // Set after opening, so a later read fails. The first round keeps 3 rows and the second shows
    // the fourth car. Neither may delete, as the list on screen was out of date.
    app.server.On("GetReservationCarDelete").Once().Fail(500);
    for (const int shown : {3, 4}) {
        app.Tap("allDeleteButton");
        app.Confirm();
        app.Confirm();
        EXPECT_EQ(app.RowCount("rows"), shown);
    }
    EXPECT_EQ(app.server.Count("DeleteCar"), 0);
}

TEST(DeleteCars, RefusesAnIdThatWouldMeanEveryCar) {
    Driver app;
    app.server.On("GetReservationCarDelete").Edit([](Json& data) { data["cars"][0]["id"] = 0xFFFF'FFFFu; });
    app.Open("DeleteCars");
    app.Tap("rows/0");
    app.Tap("deleteButton");
    EXPECT_EQ(app.Message(), "This car cannot be deleted from the app.");
    EXPECT_EQ(app.server.Count("DeleteCar"), 0);
}

TEST(DeleteCars, TheDeletedCarsPopupStaysUntilItsMessageIsConfirmed) {
    Driver app;
    app.Open("DeleteCars");
    // The list fails from here on, so the message differs from the usual one, and confirming it
    // must not close the popup.
    app.server.On("GetReservationCarDelete").Fail(500);
    app.Tap("rows/0");
    app.Tap("deleteButton");
    ASSERT_NE(app.Message(), Localize("deleted_car"));
    app.Confirm();
    EXPECT_TRUE(app.IsVisible("deletePopup"));
}

TOUR(DeleteCars) {
    app.Open("Top");
    app.Tap("menuButton");
    app.Tap("carDeleteButton");
    app.Snapshot();
    app.Tap("rows/0");
    app.Snapshot("one");
    app.Tap("closeButton");
    app.World().Edit(app.UniqueId(), [](standin::Account& me) { me.card.cars[0].reservedForDeletion = true; });
    app.Tap("allDeleteButton");
    app.Confirm();
    app.Snapshot("changed");
    app.Confirm();
    app.Tap("allDeleteButton");
    app.Snapshot("all");
    app.Confirm();
    app.Snapshot("deleted");
    app.Confirm();
    app.Snapshot("empty");
}

}  // namespace
}  // namespace velmor
