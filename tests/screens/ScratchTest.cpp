#include <QQuickItem>

#include "framework/popup/PopupManager.h"
#include "model/records/TScratchItemBox.h"
#include "model/records/TScratchStatus.h"
#include "screens/scratch/ScratchItemPopup.h"
#include "screens/scratch/ScratchManager.h"
#include "screens/scratch/ScratchTutorialView.h"
#include "screens/scratch/library/ScratchProgress.h"
#include "standin/world/State.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;
using standin::Lottery;
using standin::PrizeCategory;

void EditLottery(Driver& app, const std::function<void(Lottery&)>& edit) {
    app.World().Edit(app.UniqueId(), [&](standin::Account& account) { edit(account.card.lottery); });
}

// The button only brings up a question, and the confirmation starts the card. A rule for
// "StartScratch" must be in place before this call.
void TakeCard(Driver& app) {
    app.Tap("scratchButton");
    app.Confirm();
}

/// The cells whose icon stands on the card three times.
std::vector<int> WinningCells(const Driver& app) {
    // Groups the cells by the path of their picture. If one path stands in cells 0, 4 and 8 and
    // the others in two cells at most, the longest list is {0, 4, 8}. The cells are visited in
    // rising order, so each list is sorted and its last entry is the highest cell.
    std::map<QString, std::vector<int>> cellsOf;
    for (int cell = 0; cell < 9; ++cell)
        cellsOf[app.Picture(Format("itemViews/{0}/iconImage", cell)).Path()].push_back(cell);
    // All nine cells are entered above, so the range is never empty, which std::ranges::max
    // requires. With equal sizes it would return the first list, so the answer is only meaningful
    // while a single picture stands three times.
    return std::ranges::max(cellsOf | std::views::values, {}, &std::vector<int>::size);
}

// The points are fractions of the cell: three strokes across at heights .17, .5 and .83, joined
// along the sides. They are spread this way so that the brush reaches the whole cell and not just
// a band of it.
void Rub(Driver& app, int cell) {
    app.Drag(Format("surfaceViews/{0}", cell), {{.15, .17}, {.85, .17}, {.85, .5}, {.15, .5}, {.15, .83}, {.85, .83}},
             1);
}

// The winning cells are worked out once, before the first stroke, because the range of the loop is
// evaluated a single time.
void RubWinningLine(Driver& app) {
    for (const int cell : WinningCells(app)) Rub(app, cell);
}

// Rubs the line and lets the events that follow it run out, which leaves the prize popup open. The
// caller then chooses: Confirm goes on to the next card and Decline returns to the lottery screen.
void PlayCard(Driver& app) {
    RubWinningLine(app);
    app.Wait(6);
    app.Settle();
}

void OpenItemBox(Driver& app) {
    app.Open("Scratch");
    app.Tap("itemBoxButton");
}

// The sort type is formatted straight into the widget path, so the filter buttons have to stand in
// the order of the enum's values.
void Show(Driver& app, ScratchSortType type) {
    app.Tap("sortButton");
    app.Tap(Format("filterViews/{0}", type));
}

TEST(ScratchRules, ACardHoldsExactlyOneLineOfThree) {
    Sandbox sandbox;
    // The three rows, the three columns and the two diagonals. The order matters, because the
    // index is also the first argument of GetItemPositions: 0 is the top row and 6 is the diagonal
    // 0, 4, 8.
    const std::vector<std::vector<int>> lines{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                              {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    const ScratchItem prize{ScratcCategory::CarParts, ScratchCarPieceType::Bronze};
    for (int round = 0; round < 200; ++round) {
        const auto cells = ScratchManager::GetItemPositions(round % 8, prize);
        for (int cell = 0; cell < 9; ++cell) {
            const bool isHit = std::ranges::count(lines[round % 8], cell) > 0;
            // Holds in both directions: the prize stands in each cell of the line and in no cell
            // beside it.
            ASSERT_EQ(cells[cell] == prize, isHit);
            ASSERT_NE(cells[cell].category, ScratcCategory::None);
            // Counts by category and not by whole item. A bronze line in cells 0, 1 and 2 gives
            // three car parts; a silver part elsewhere would make four and fail, although it is a
            // different item. Off the line no category may come up three times, so no second win
            // can appear.
            ASSERT_LE(std::ranges::count(cells, cells[cell].category, &ScratchItem::category), isHit ? 3 : 2);
        }
    }
}

TEST(ScratchRules, HalvesOfAPercentGoToTheEvenOne) {
    // Ties go to the even neighbour: 74.5 becomes 74, while 75.5 and 76.5 both become 76. Rounding
    // halves upwards would give 75 and 77 for the first and the last.
    EXPECT_EQ(ScratchManager::Percent(0.745f), 74);
    EXPECT_EQ(ScratchManager::Percent(0.755f), 76);
    EXPECT_EQ(ScratchManager::Percent(0.765f), 76);
}

TEST(Scratch, ShowsTheStatusTheRatesAndANewLotteryOnce) {
    Driver app;
    // The five plays of today use up the daily allowance, which is why the remaining count of
    // plays below is 0.
    EditLottery(app, [](Lottery& lottery) { lottery.playsToday = 5; });
    app.Open("Scratch");
    EXPECT_EQ(app.Text("scratchCount"), "12");
    EXPECT_EQ(app.Text("gamePlayObject/remainingText"), "0");
    EXPECT_EQ(app.Text("carPartsObject/remainingText"), "35");
    EXPECT_TRUE(app.Picture("bannerImage"));

    app.Tap("rewardListButton");
    EXPECT_EQ(app.Text("materRewardListView/rateText"), "12.5%");
    EXPECT_EQ(app.Text("carRewardListView/itemNameText"), "Orvane GT-4 Aurum");
    app.Tap("rewardViewLoader/closeButton");
    EXPECT_FALSE(app.IsVisible("rewardViewLoader/closeButton"));
    app.Tap("informationButton");
    app.Tap("scratchWarningPopup/closeButton");
    EXPECT_FALSE(app.IsVisible("scratchWarningPopup"));

    // Raising the id on the server makes the next opening announce a new lottery. The opening
    // after that must be silent, since the id has not changed again.
    app.World().Edit([](standin::State& state) { ++state.events.lotteryId; });
    app.Open("Scratch");
    EXPECT_TRUE(app.Message().contains("new lottery"));
    app.Confirm();
    app.Open("Scratch");
    EXPECT_EQ(app.Message(), "");
}

TEST(Scratch, TheNoDataTextGoesOnceThereIsData) {
    Driver app;
    // The answer is held back until Release and then fails, so the card is taken while this data
    // is still on its way. The rule applies once, which lets a later request succeed.
    app.server.On("GetMstScratch").Once().Stall().Fail(500);
    app.Open("Scratch");
    TakeCard(app);
    app.server.Release();
    app.Settle();
    app.Confirm();
    EXPECT_TRUE(app.IsVisible("Scratch/noDataText"));

    // Playing the card and returning to the screen is what replaces the text. The count drops from
    // 12 to 11 for the same card.
    PlayCard(app);
    app.Decline();
    EXPECT_FALSE(app.IsVisible("Scratch/noDataText"));
    EXPECT_EQ(app.Text("scratchCount"), "11");
}

TEST(Scratch, TheNewCardsPopupLeadsHereAndTheTutorialStartsOver) {
    Driver app;
    app.Open("Garage");
    // The popup is shown over another scene on purpose: confirming it has to load the lottery
    // scene and leave no popup behind there.
    ScratchItemPopup::Instance().Show();
    ScratchItemPopup::Instance().Initialize(2);
    app.Settle();
    app.Confirm();
    EXPECT_EQ(app.Scene(), "Scratch");
    EXPECT_FALSE(PopupManager::ExistOpenedPopup());

    int endings = 0;
    app.Tap("tutorialButton");
    // Shows the tutorial again while it is already open, this time with a callback. The callback
    // holds a reference to the local counter and is not tied to an owner, so it must not be called
    // after this test has returned.
    ScratchTutorialView::Instance().Show(Callback<>::Unowned([&] { ++endings; }));
    app.Settle();
    // Three taps lead from page 1 to page 4, where the start button ends the tutorial.
    for (int page = 1; page < 4; ++page) app.Tap("tutorialViewLoader/nextButton");
    app.Tap("startButton");
    // Opening it once more must not run the earlier callback again. The disabled back button shows
    // that it starts on the first page.
    app.Tap("tutorialButton");
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(app.IsEnabled("tutorialViewLoader/backButton"));
}

TEST(ScratchCard, EachCellReportsWhatAStrokeErasedAndOnlyTheLineWins) {
    Driver app;
    app.Open("Scratch");
    TakeCard(app);

    auto& logger = Engine::Instance().SceneServices().Add<ScratchProgress>();
    // The logger has to watch the cover of the middle cell before the stroke, since the log line
    // checked below comes from the change in its progress.
    logger.Watch(Widget::Wrap(&logger, app.Find("surfaceViews/4/cover").Item()).As<ScratchSurface>(), "middle");
    // A single stroke at half height crosses the middle row from side to side and touches neither
    // of the other rows.
    app.Drag("pad", {{0.01, 0.5}, {0.99, 0.5}}, 1);
    EXPECT_TRUE(app.Logged("Progress: middle: 40%"));
    const auto erased = [&](int cell) {
        return app.Find(Format("surfaceViews/{0}/cover", cell)).Get("progress").toFloat();
    };
    // A straight stroke erases a band as wide as the cell and as high as the brush, so the erased
    // share is brush size divided by cell height. A brush of 40 on a cell of 100 would give 0.4.
    const float band = app.Find("pad").Get("brushSize").toFloat() / app.Find("surfaceViews/0").Size().y;
    // cell / 3 is the row, so the band is expected in cells 3, 4 and 5 and nothing in the other
    // six.
    for (int cell = 0; cell < 9; ++cell) EXPECT_NEAR(erased(cell), cell / 3 == 1 ? band : 0, 0.01) << cell;

    const std::vector<int> line = WinningCells(app);
    // Rubs eight cells and leaves out one cell of the winning line. However much has been erased,
    // the card must neither end nor open a cell until the line is complete.
    for (int cell = 0; cell < 9; ++cell)
        if (cell != line.back()) Rub(app, cell);
    EXPECT_EQ(app.server.Count("EndScratch"), 0);
    const auto opened = [&](int cell) { return app.Find(Format("surfaceViews/{0}", cell)).Get("opened").toBool(); };
    for (int cell = 0; cell < 9; ++cell) EXPECT_FALSE(opened(cell)) << cell;

    // Rubs the whole line again, including the cell left out before. The card ends exactly once
    // although two of these cells had been rubbed already, and all nine cells open.
    PlayCard(app);
    EXPECT_EQ(app.server.Count("EndScratch"), 1);
    for (int cell = 0; cell < 9; ++cell) EXPECT_TRUE(opened(cell)) << cell;
    EXPECT_EQ(app.Text("getItemPopup/itemName"), "Neon Grid");
    EXPECT_TRUE(app.Picture("getItemPopup/itemImage"));
}

TEST(ScratchCard, OnceAgainPlaysOnUntilTheLastCard) {
    Driver app;
    EditLottery(app, [](Lottery& lottery) {
        lottery.cards = 2;
        lottery.carParts = 30;
        // The prizes are handed out in this order, one for each of the two cards.
        lottery.upcoming = {{PrizeCategory::CarParts, 1}, {PrizeCategory::CarParts, 0}};
    });
    app.Open("Scratch");
    TakeCard(app);
    PlayCard(app);
    EXPECT_EQ(app.Text("getCarPartsCount"), "10");
    EXPECT_EQ(app.Text("carPartsChange/before"), "30");
    EXPECT_EQ(app.Text("carPartsChange/after"), "40");

    app.Confirm();
    PlayCard(app);
    EXPECT_EQ(app.Text("carName"), "Orvane GT-4 Aurum");
    // No card is left after the second one, so the popup offers no further round and is closed
    // with its centre button instead of the usual pair.
    EXPECT_FALSE(app.IsVisible("getItemPopup/rightButton"));

    app.Tap("getItemPopup/centerButton");
    EXPECT_FALSE(app.IsVisible("ScratchView"));
    // The second prize completes the car, and the count drops to 20 although it stood at 40 after
    // the first card.
    EXPECT_EQ(app.Text("carPartsObject/countText"), "20");
    EXPECT_FALSE(app.IsEnabled("scratchButton"));
}

TEST(ScratchCard, TheEleventhCardStartsInAFreshScene) {
    Driver app;
    app.Open("Scratch");
    // A handle to the scene as first loaded. It stops existing when that scene is replaced, even
    // if a new one has the same name.
    const Widget firstScene = app.Find("Scratch");
    const auto statusRequests = app.server.Count("GetScratchStatus");
    TakeCard(app);
    // TakeCard starts the first card and each confirmation the next, so ten rounds leave the
    // eleventh on the screen. The assertion at the top shows that the scene survives up to the
    // tenth card.
    for (int card = 0; card < 10; ++card) {
        ASSERT_TRUE(firstScene.Exists());
        PlayCard(app);
        app.Confirm();
    }
    EXPECT_FALSE(firstScene.Exists());
    EXPECT_EQ(app.RowCount("surfaceViews"), 9);
    // The fresh scene has to manage with the status already loaded: the number of requests is the
    // same as before the first card.
    EXPECT_EQ(app.server.Count("GetScratchStatus"), statusRequests);
}

TEST(ScratchCard, ACardThatCannotBePlayedLeavesTheScreen) {
    // Ways in which the start of a card can go wrong: three error codes, an answer without data,
    // and a successful answer whose item id is replaced by 999. Each has to end with a popup over
    // the uncovered lottery screen.
    const std::vector<std::function<void(standin::Rule&&)>> faults{
        [](auto&& rule) { rule.Fail(503); },
        [](auto&& rule) { rule.Fail(600); },
        [](auto&& rule) { rule.Fail(500); },
        [](auto&& rule) { rule.NoData(); },
        [](auto&& rule) { rule.Edit([](Json& data) { data["item_id"] = 999; }); },
    };
    for (const auto& fault : faults) {
        // A new app for each fault, so that no popup or rule from the previous one can satisfy the
        // checks.
        Driver app;
        app.Open("Scratch");
        fault(app.server.On("StartScratch"));
        TakeCard(app);
        EXPECT_TRUE(PopupManager::ExistOpenedPopup());
        EXPECT_FALSE(app.IsVisible("ScratchView"));
        EXPECT_FALSE(app.IsCovered());
    }
}

TEST(ScratchCard, AfterMaintenanceTheScreenCountsTheCardsPlayed) {
    Driver app;
    app.Open("Scratch");
    TakeCard(app);
    PlayCard(app);
    // Set after the first card has started, so the failure meets the second card, which the next
    // line asks for.
    app.server.On("StartScratch").Fail(503);
    app.Confirm();
    app.Decline();
    EXPECT_EQ(app.Text("scratchCount"), "11");
    app.Tap("scratchButton");
    EXPECT_EQ(app.Text("confirmPopupLoader/before"), "11");
}

TEST(ScratchCard, ThePrizeWaitsUntilTheServerKnowsOfTheEnd) {
    Driver app;
    app.Open("Scratch");
    // The two rules are used up in order. The first request is held and then fails, and the app
    // repeats it without asking; the second failure, "Busy", is the one the player gets to see.
    app.server.On("EndScratch").Once().Stall().Fail(500);
    app.server.On("EndScratch").Once().Fail(500, "Busy");
    TakeCard(app);
    PlayCard(app);
    EXPECT_TRUE(app.IsCovered());
    app.server.Release();
    app.Settle();
    EXPECT_EQ(app.Message(), "Busy\n\nSupport code : 500");
    EXPECT_FALSE(app.IsVisible("getItemPopup"));

    // Repeats the request, which now meets no rule and succeeds. The prize appears only at this
    // point, with one card fewer in the stored status.
    app.Confirm();
    EXPECT_TRUE(app.IsVisible("getItemPopup"));
    EXPECT_EQ(TScratchStatus::GetFirst()->internalScratchCount, 11);

    // From here on the end of a card can never be reported. Declining must still let the player
    // out of the card, without leaving the screen covered.
    app.server.On("EndScratch").Fail(500);
    app.Confirm();
    PlayCard(app);
    app.Decline();
    EXPECT_FALSE(app.IsCovered());
    EXPECT_FALSE(app.IsVisible("ScratchView"));
}

TEST(ScratchItemBox, SendingTheOnlyPrizeOfAPageTurnsBack) {
    Driver app;
    EditLottery(app, [](Lottery& lottery) {
        lottery.box.assign(31, lottery.box.front());
        // The entries are copies of one item, so each needs an id of its own: 9001 to 9031. A page
        // holds 30 rows, which puts a single prize on the second page, and sending it has to turn
        // back to the full first page.
        for (int id = 9000; auto& item : lottery.box) item.scratchId = ++id;
    });
    OpenItemBox(app);
    app.Tap("itemBoxViewLoader/nextButton");
    ASSERT_EQ(app.RowCount("itemBoxViewLoader/rows"), 1);

    app.Tap("sendButton");
    app.Confirm();
    EXPECT_TRUE(app.Message().contains("Kestrel RS Nightjar"));
    EXPECT_EQ(app.server.LastCommand("SendScratchItem")["category_id"], 201);
    EXPECT_EQ(app.RowCount("itemBoxViewLoader/rows"), 30);
}

TEST(ScratchItemBox, TheFilterPassesBetweenTheListsAndEndsWithTheBox) {
    Driver app;
    OpenItemBox(app);
    app.Tap("sortButton");
    app.Tap("sortView/closeButton");
    EXPECT_FALSE(app.IsVisible("sortView"));
    // No item of the box passes this filter, so nothing can be selected and sending is disabled.
    Show(app, ScratchSortType::DeletedItems);
    EXPECT_FALSE(app.IsEnabled("sendButton"));

    app.Tap("organizeBoxButton");
    EXPECT_TRUE(app.IsVisible("itemDeleteViewLoader/deletedText"));
    // Chosen in the list for deletion, yet it must still be in force when the box is shown again
    // below: two rows, neither of which can be sent.
    Show(app, ScratchSortType::ExpiredItems);
    EXPECT_FALSE(app.IsVisible("deleteButton"));

    app.Tap("cancelOrFinishButton");
    EXPECT_EQ(app.RowCount("itemBoxViewLoader/rows"), 2);
    EXPECT_FALSE(app.IsEnabled("sendButton"));
    // Moving between the two lists uses the stored items. Only closing the box and opening it
    // again sends a second request and drops the filter, which brings back all six rows.
    EXPECT_EQ(app.server.Count("GetScratchItemBox"), 1);

    app.Tap("closeButton");
    app.Tap("itemBoxButton");
    EXPECT_EQ(app.RowCount("itemBoxViewLoader/rows"), 6);
    EXPECT_EQ(app.server.Count("GetScratchItemBox"), 2);
}

TEST(ScratchItemBox, ADeletionMarksThatPrizeAloneAlsoWhenItWasGone) {
    Driver app;
    EditLottery(app, [](Lottery& lottery) {
        lottery.box.resize(3);
        // Gives all three items the same prize, so that only their own ids can tell them apart
        // when one is deleted.
        for (auto& item : lottery.box) item.prize = {PrizeCategory::Stamp, 1};
    });
    OpenItemBox(app);
    app.Tap("organizeBoxButton");
    // The second deletion, that of row 2, is refused by the server. Its row must still be marked
    // as deleted, like row 0.
    app.server.On("DeleteScratchItem").Nth(2).Fail(3002);
    for (const int row : {0, 2}) {
        app.Tap(Format("itemDeleteViewLoader/rows/{0}/deleteButton", row));
        // The first confirmation answers the question, the second closes the report that follows.
        app.Confirm();
        app.Confirm();
    }
    // The filter keeps all three rows, since each is a stamp, and rebuilds the list. The marks
    // therefore have to survive being shown anew.
    Show(app, ScratchSortType::Stamp);
    for (const int row : {0, 1, 2})
        EXPECT_EQ(app.IsVisible(Format("itemDeleteViewLoader/rows/{0}/deletedText", row)), row != 1);
    EXPECT_EQ(app.Text("cancelOrFinishButton"), "Done");

    app.Tap("cancelOrFinishButton");
    EXPECT_EQ(app.RowCount("itemBoxViewLoader/rows"), 2);
}

TEST(ScratchItemBox, AnUnknownPrizeCanBeSentAndCarPartsAreNotListed) {
    Driver app;
    EditLottery(app, [](Lottery& lottery) {
        lottery.box[0].prize.item = 999;
        lottery.box[1].prize.category = PrizeCategory::CarParts;
    });
    OpenItemBox(app);
    // Five of the six items remain: the car parts are left out, while the item with the unknown id
    // 999 keeps its row.
    EXPECT_EQ(app.RowCount("itemBoxViewLoader/rows"), 5);
    app.Tap("itemBoxViewLoader/rows/0/sendButton");
    EXPECT_TRUE(app.Message().contains("Unknown item"));
    app.Confirm();
    // The id that the app could not name goes back to the server unchanged.
    EXPECT_EQ(app.server.LastCommand("SendScratchItem")["item_id"], 999);
}

TEST(ScratchItemBox, WithNothingStoredAndNothingToAskItIsEmptyRatherThanLoading) {
    Driver app;
    OpenItemBox(app);
    // Empties the stored items after the box was loaded, so the deletion list finds nothing and
    // has no request to wait for. It must show its text for an empty list and not a loading cover.
    TScratchItemBox::Clear();
    app.Tap("organizeBoxButton");
    EXPECT_FALSE(app.IsCovered());
    EXPECT_TRUE(app.IsVisible("itemDeleteViewLoader/noDataText"));
}

// The tours come in through the top page, so that the way from its button is covered too.
void EnterFromTop(Driver& app) {
    app.Open("Top");
    app.Tap("scratchButton");
}

TOUR(ScratchLottery) {
    EnterFromTop(app);
    app.Snapshot();
    app.Tap("informationButton");
    app.Snapshot("notice");
    app.Tap("scratchWarningPopup/closeButton");
    app.Tap("rewardListButton");
    app.Snapshot("rates");
    app.Tap("rewardViewLoader/closeButton");
    app.Tap("tutorialButton");
    app.Snapshot("tutorial");
    // Shown while the tutorial is still open, so the last picture has the popup above it.
    ScratchItemPopup::Instance().Show();
    ScratchItemPopup::Instance().Initialize(3);
    app.Settle();
    app.Snapshot("new-cards");
}

TOUR(ScratchCard) {
    EnterFromTop(app);
    app.Tap("scratchButton");
    app.Snapshot("card-1-confirm");
    app.Confirm();
    app.Drag("pad", {{.1, .25}, {.4, .1}, {.15, .6}, {.8, .2}, {.4, .8}});
    app.Snapshot("card-2-rubbed");
    RubWinningLine(app);
    // The waits divide up the time that PlayCard lets pass in one go, so that the completed line,
    // the win and the prize can each be captured.
    app.Wait(0.5);
    app.Snapshot("card-3-line");
    app.Wait(2.6);
    app.Snapshot("card-4-win");
    app.Wait(4);
    app.Snapshot("prize-item");
    // Each confirmation starts another card. The names follow the order in which the account's
    // prizes come up, so a change to that order would mislabel the pictures.
    for (const char* prize : {"prize-parts", "prize-title", "prize-car"}) {
        app.Confirm();
        PlayCard(app);
        app.Snapshot(prize);
    }
}

TOUR(ScratchItemBox) {
    EnterFromTop(app);
    app.Tap("itemBoxButton");
    app.Snapshot("box");
    app.Tap("itemBoxViewLoader/rows/1/sendButton");
    // Answers the question about sending and then the message that it was done.
    app.Confirm();
    app.Confirm();
    app.Tap("organizeBoxButton");
    app.Tap("itemDeleteViewLoader/rows/0/deleteButton");
    app.Snapshot("box-delete");
    app.Confirm();
    app.Confirm();
    app.Snapshot("box-organize");
    app.Tap("cancelOrFinishButton");
    app.Tap("sortButton");
    app.Snapshot("box-sort");
    app.Tap("filterViews/2");
    app.Snapshot("box-empty");
}

}  // namespace
}  // namespace velmor
