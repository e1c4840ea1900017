#include "model/records/TCar.h"
#include "standin/world/State.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

/// The rows of the ticket box.
enum Row { Rename, Continue, Fulltune, Power600, Mile };

QString Count(const Driver& app, int row) {
    return app.Text(Format("rows/{0}/numberOfTicket", row));
}

void UseOrSend(Driver& app, int row) {
    app.Tap(Format("rows/{0}/useOrSendButton", row));
}

/// The two figures of a `CountChange`, as "5>4".
QString Change(const Driver& app, const QString& path) {
    return app.Text(path + "/before") + ">" + app.Text(path + "/after");
}

/// Taps the `skip`th car of the page among those that can be renamed, and gives its row.
int PickCar(Driver& app, int skip = 0) {
    // The row is an index into TCar::GetAll() and into the page alike, so both must list the cars
    // in the same order. As || stops early, skip goes down only on a car that can be renamed: with
    // cars renamed, free, free and a skip of 1, row 0 is passed, row 1 uses up the skip and row 2
    // is tapped.
    int row = 0;
    while (TCar::GetAll().at(row).is_renamed || skip-- > 0) ++row;
    app.Tap(Format("rows/{0}", row));
    return row;
}

void EnterName(Driver& app, const QString& name) {
    app.Type("nameInputField", name);
    app.Tap("namePopup/rightButton");
}

TEST(TicketBox, EachRowShowsItsOwnKindWhateverTheServerLists) {
    Driver app;
    // Without an answer the page still has its five rows, each at 0 and disabled.
    app.server.On("GetTicketList").Once().Drop();
    app.Open("TicketBox");
    app.Confirm();
    ASSERT_EQ(app.RowCount("rows"), 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Count(app, row), "0");
        EXPECT_FALSE(app.IsEnabled(Format("rows/{0}/useOrSendButton", row)));
    }

    // The type picks the row, not the place in the list: type 4 goes to row 4, type 1 to row 1,
    // and type 99 shows up in no row. The expiry is noon UTC on 1 January 2030, so the date holds
    // in time zones well to either side.
    app.server.On("GetTicketList").Once().Data(Json::parse(R"({"tickets": [
        {"id": 1, "type": 4, "count": 7, "expiration_date": 1893499200},
        {"id": 2, "type": 99, "count": 8},
        {"id": 3, "type": 1, "count": 9}]})"));
    app.Open("TicketBox");
    for (int row = 0; const char* count : {"0", "9", "0", "0", "7"}) EXPECT_EQ(Count(app, row++), count);
    EXPECT_EQ(app.Text("rows/4/expirationDate"), "2030/1/1");
    EXPECT_EQ(app.Text("rows/1/expirationDate"), "-");
    app.Tap("rows/2/informationButton");
    EXPECT_TRUE(app.Shows("fully tuned", "informationPopup"));

    // A failed reload keeps the count from the last good answer.
    app.server.On("GetTicketList").Once().Fail(500);
    app.Open("TicketBox");
    EXPECT_EQ(Count(app, Mile), "7");
}

TEST(TicketBox, SendsOneTicketToTheArcadeAndListsItInTheHistory) {
    Driver app;
    // 5 in the app and 998 in the arcade: one ticket brings the arcade to 999, where the later
    // preview stays.
    app.World().Edit(app.UniqueId(),
                     [](standin::Account& me) { me.Tickets(standin::TicketType::Continue) = {5, 998}; });
    app.Open("TicketBox");
    UseOrSend(app, Continue);
    // A failed use costs nothing, so the popup keeps its figures and can be tried again.
    app.server.On("UseTicket").Once().Fail(500);
    app.Tap("sendPopup/rightButton");
    app.Confirm();
    EXPECT_EQ(Change(app, "inApp"), "5>4");
    EXPECT_EQ(Change(app, "inArcade"), "998>999");

    // Two taps in a row send one request: the 2 counted below are the failed try and this one.
    app.TapNow("sendPopup/rightButton");
    app.Tap("sendPopup/rightButton");
    EXPECT_TRUE(app.Message().contains("Continue Ticket"));
    app.Confirm();
    EXPECT_EQ(app.server.Count("UseTicket"), 2);
    EXPECT_EQ(Count(app, Continue), "4");

    UseOrSend(app, Continue);
    EXPECT_EQ(Change(app, "inArcade"), "999>999");
    EXPECT_TRUE(app.IsEnabled("sendPopup/rightButton"));
    app.Decline();

    app.Tap("historyButton");
    EXPECT_EQ(app.RowCount("rows"), 7);
    EXPECT_EQ(app.Text("rows/0/nameTextField"), "Continue Ticket");
    EXPECT_EQ(app.Text("rows/0/countTextField"), "0001");
    EXPECT_TRUE(app.Picture("rows/0/image"));
}

TEST(TicketBox, SendingNeedsACar) {
    Driver app;
    app.Open("TicketBox");
    // Set after the page has opened, so it meets the request that the tap makes; an empty object
    // holds no cars.
    app.server.On("GetCarList").Data(Json::object());
    UseOrSend(app, Power600);
    EXPECT_TRUE(app.Message().startsWith("You need a car"));
    EXPECT_FALSE(app.IsVisible("sendPopup"));
}

TEST(TicketBox, AMileTicketShowsItsRewardsAndTheirButtonStaysInTheBox) {
    Driver app;
    app.Open("TicketBox");
    app.server.On("UseTicket").Edit([](Json& data) { data["compensations"] = {{{"type", 1}}, {{"type", 4}}}; });
    UseOrSend(app, Mile);
    EXPECT_EQ(Change(app, "inApp"), "3>2");
    app.Tap("usePopup/rightButton");
    app.Confirm();
    EXPECT_EQ(Count(app, Mile), "2");
    app.Tap("licensePopup/okButton");
    // The box is already open, so one step back leads to Top and not to a second box.
    app.Tap("ticketBoxButton");
    EXPECT_FALSE(app.IsVisible("ticketPopup"));
    app.Back();
    EXPECT_EQ(app.Scene(), "Top");

    app.Open("MileHistory");
    EXPECT_EQ(app.Text("rows/0/name"), "Mile ticket");
    EXPECT_EQ(app.Text("rows/0/mile"), "100");
}

TEST(TicketBox, TheHistoryShowsAnUnknownKindWithoutAPicture) {
    Driver app;
    app.server.On("GetTicketHistory").Data({{"ticket_histories", {{{"ticket_type", -3}, {"count", 12}}}}});
    app.Open("TicketHistory");
    EXPECT_EQ(app.Text("rows/0/countTextField"), "0012");
    EXPECT_FALSE(app.Picture("rows/0/image"));
}

TEST(CarRename, RenamesACarAndCountsDownWhateverTheCarListDoes) {
    Driver app;
    app.Open("TicketBox");
    UseOrSend(app, Rename);
    const int row = PickCar(app);
    // Six characters are typed, and the car ends up with the first five.
    EnterName(app, "イナズマ号改");
    EXPECT_EQ(Change(app, "inApp"), "2>1");
    app.Tap("usePopup/rightButton");
    app.Confirm();
    EXPECT_EQ(app.Text(Format("rows/{0}/nameText", row)), "イナズマ号");
    EXPECT_FALSE(app.IsEnabled(Format("rows/{0}/rowButton", row)));
    EXPECT_TRUE(app.Shows("renamed already", Format("rows/{0}", row)));

    app.server.On("GetCarList").Once().Drop();
    PickCar(app);
    EXPECT_EQ(app.Text("nameInputField"), "");
    EnterName(app, "ツバメ");
    EXPECT_EQ(Change(app, "inApp"), "1>0");
    app.Tap("usePopup/rightButton");
    app.Confirm();
    EXPECT_EQ(app.Message(), "");

    // The skip passes over the car just renamed, which the dropped car list may have left unmarked
    // in TCar.
    PickCar(app, 1);
    EnterName(app, "カモメ");
    // The preview stops at 0 instead of going to -1; the refusal comes only when the ticket is
    // used.
    EXPECT_EQ(Change(app, "inApp"), "0>0");
    app.Tap("usePopup/rightButton");
    EXPECT_TRUE(app.Message().startsWith("You have no such ticket."));
    app.Confirm();
    app.Decline();
    app.Back();
    EXPECT_EQ(Count(app, Rename), "0");
}

TEST(CarRename, ChecksTheNameBeforeAsking) {
    Driver app;
    app.Open("TicketBoxSelectCar");
    const QString present = TCar::GetAll()[PickCar(app)].name;
    // An empty and an unchanged name get the same reason, while the last one fails for its
    // half-width 1.
    const std::pair<QString, QString> refusals[] = {{"", "new name"}, {present, "new name"}, {"カゼ1", "full-width"}};
    for (const auto& [name, reason] : refusals) {
        EnterName(app, name);
        EXPECT_TRUE(app.Message().contains(reason)) << name.toStdString();
        app.Confirm();
    }

    // The last character takes two QString units, so after four kana it does not fit into five. It
    // has to go whole, since cutting at the fifth unit would leave half a pair.
    app.Type("nameInputField", "あいうえ𠮷");
    EXPECT_EQ(app.Text("nameInputField"), "あいうえ");
    app.Tap("namePopup/rightButton");
    EXPECT_EQ(Change(app, "inApp"), "0>0");
}

TEST(CarRename, WithoutCarsCountsZero) {
    Driver app;
    app.server.On("GetCarList").Data(Json::object());
    app.Open("TicketBoxSelectCar");
    EXPECT_EQ(app.Text("countText"), "00");
    EXPECT_TRUE(app.IsVisible("noDataText"));
}

TOUR(Tickets) {
    app.Open("Top");
    app.Tap("ticketButton");
    app.Snapshot();
    app.Tap("rows/1/informationButton");
    app.Snapshot("information");
    app.Tap("informationPopup/closeButton");
    UseOrSend(app, Power600);
    app.Snapshot("send");
    app.Confirm();
    app.Confirm();
    app.Tap("historyButton");
    app.Snapshot();
    app.Back();
    UseOrSend(app, Mile);
    app.Snapshot("use");
    app.Confirm();
    app.Confirm();
}

TOUR(TicketRename) {
    app.Open("Top");
    app.Tap("ticketButton");
    UseOrSend(app, Rename);
    app.Snapshot();
    PickCar(app);
    app.Snapshot("name");
    app.Tap("charactersButton");
    app.Snapshot("characters");
    app.Tap("charactersPopup/closeButton");
    EnterName(app, "イナズマ");
    app.Snapshot("confirm");
    app.Tap("usePopup/rightButton");
    app.Snapshot("done");
}

}  // namespace
}  // namespace velmor
