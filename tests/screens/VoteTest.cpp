/*
 * Plays through the vote: its rules, the daily vote, casting votes with the wheel, the ranking and
 * the history. The helpers build on each other: SignInWith prepares the account, OpenVote opens
 * the screen, OpenCandidates unfolds the first category, and StartVoting needs that category
 * unfolded. Most of the arithmetic rests on one rule: the pop-up starts at one vote and shows the
 * votes held less the count chosen.
 */
#include "model/UserBasic.h"
#include "model/master/MVote.h"
#include "model/records/TVote.h"
#include "platform/engine/Engine.h"
#include "standin/world/State.h"
#include "tests/support/Tour.h"

namespace velmor {
namespace {

using standin::Json;

/// Signs in a player who knows the rules, has had today's vote and holds `votes`.
void SignInWith(Driver& app, int votes) {
    app.SignIn();
    // Otherwise the rules would open over the screen and take the first Confirm.
    UserBasic::SetIsShowVoteRule(true);
    app.World().Edit(app.UniqueId(), [votes](standin::Account& me) {
        me.votes = votes;
        // The latest time possible keeps the daily vote from being given, which would bring its
        // own message and change `votes`.
        me.dailyVoteAt = std::numeric_limits<int>::max();
    });
}

void OpenVote(Driver& app, int votes) {
    SignInWith(app, votes);
    app.Open("Vote");
}

// Leaves the first category unfolded, as StartVoting expects.
void OpenCandidates(Driver& app, int votes) {
    OpenVote(app, votes);
    app.Tap("candidatesButton");
    app.Tap("itemContainer/0/parentToggle");
}

/// Opens the count pop-up for a candidate of the first category.
void StartVoting(Driver& app, int candidate) {
    app.Tap(Format("itemContainer/0/childrenItemContainer/{0}", candidate));
    app.Tap("voteButton");
}

TEST(Vote, TheFirstVisitShowsTheRulesThenTheDailyVoteAndNoLaterOneDoes) {
    Driver app;
    app.Open("Vote");
    EXPECT_EQ(app.Message(), TVote::GetFirst()->how_to_use);
    EXPECT_FALSE(app.IsVisible("statusText"));
    app.Confirm();
    EXPECT_TRUE(app.Message().contains("your vote for today"));
    app.Confirm();
    const QString held = QString::number(TVote::StoredVotesHeld());
    EXPECT_EQ(app.Text("voteNumberText"), held);
    EXPECT_EQ(app.Find("statusText").ColorProperty("color"), Color::Rgb(253, 178, 0));
    EXPECT_TRUE(app.Picture("bannerImage"));

    // The stored vote still says that a daily vote came with it.
    app.server.On("GetVote").Once().Fail(500, "Try later");
    app.Open("Vote");
    EXPECT_TRUE(app.Message().startsWith("Try later"));
    app.Confirm();
    EXPECT_EQ(app.Message(), "");
    // A failed request falls back to the stored vote, so the number held stays on the screen.
    EXPECT_EQ(app.Text("voteNumberText"), held);

    app.Open("Vote");
    EXPECT_EQ(app.Message(), "");
    app.Tap("bannerButton");
    app.Confirm();
    EXPECT_EQ(app.devices.opener.opened, QStringList(TVote::GetFirst()->official_site_url));
}

TEST(Vote, TheTopGivesWayWithoutEndingTheRequestOfTheScreenItOpens) {
    Driver app;
    OpenVote(app, 1'234'567);
    // The top stops at six digits, while the history, opened next, shows the full number.
    EXPECT_EQ(app.Text("voteNumberText"), "999999");
    app.Tap("historyButton");
    EXPECT_EQ(Engine::Instance().LoadedScenes(), QStringList("VoteHistory"));
    // The history's own request has ended and taken its overlay away, although the screen that
    // opened it was unloaded meanwhile.
    EXPECT_FALSE(app.IsCovered());
    EXPECT_EQ(app.Text("voteNumberText"), "1234567");
    app.Back();
    EXPECT_EQ(app.Scene(), "Top");
}

TEST(Vote, EachVoteLowersTheVotesHeldOnceAndShowsInTheRanking) {
    Driver app;
    OpenCandidates(app, 5);
    EXPECT_TRUE(app.Picture("itemContainer/0/childrenItemContainer/1/thumbnailImage"));
    app.Tap("itemContainer/0/childrenItemContainer/1");
    // Kept for the end, where the ranking must show exactly three votes more.
    const int before = app.Text("cumulativeVotes").toInt();
    app.Tap("voteButton");
    EXPECT_EQ(app.Text("votesHeld/before"), "5");
    EXPECT_EQ(app.Text("votesHeld/after"), "4");

    // The end point is given twice, so the finger rests before it lifts. The wheel goes from 1 to
    // 3, which leaves 5 - 3 = 2.
    app.Drag("picker", {{0.5, 0.8}, {0.5, 0.33}, {0.5, 0.33}}, 20);
    EXPECT_EQ(app.Text("votesHeld/after"), "2");
    // Two taps in quick succession must cast one vote, which the request count below confirms.
    app.TapNow("confirmPopup/rightButton");
    app.Tap("confirmPopup/rightButton");
    EXPECT_EQ(app.server.Count("Vote"), 1);
    EXPECT_EQ(app.server.LastCommand("Vote")["candidate_id"], 2);
    EXPECT_EQ(app.server.LastCommand("Vote")["number"], 3);
    EXPECT_EQ(app.Text("voteNumberText"), "2");
    app.Confirm();
    EXPECT_FALSE(app.IsVisible("confirmPopup"));

    // The next candidate starts from one vote, out of those that are left.
    StartVoting(app, 0);
    // The wheel offers no more than the votes left, here 2 and not the 5 held at first.
    EXPECT_EQ(app.Find("picker").Get("count"), 2);
    app.Tap("confirmPopup/rightButton");
    EXPECT_EQ(app.server.LastCommand("Vote")["number"], 1);
    EXPECT_EQ(app.Text("voteNumberText"), "1");
    app.Confirm();

    app.Open("Vote");
    app.Tap("rankingButton");
    // The last single vote went to another candidate, so only the first three count here.
    EXPECT_TRUE(app.Shows(Format("Votes: {0}", before + 3), "itemContainer"));
}

TEST(Vote, TheWheelStopsAtAThousandAndAFailedVoteKeepsItsCount) {
    Driver app;
    OpenCandidates(app, 1500);
    StartVoting(app, 0);
    app.Wheel("picker", -2000);
    // The wheel ends at 1000 although 1500 are held: 1500 - 1000 = 500.
    EXPECT_EQ(app.Text("votesHeld/after"), "500");
    app.Tap("picker/=999");

    app.server.On("Vote").Once().Drop();
    app.Tap("confirmPopup/rightButton");
    app.Confirm();
    EXPECT_EQ(app.Text("voteNumberText"), "1500");
    // The failure cost no votes and left the wheel at 999: 1500 - 999 = 501.
    EXPECT_EQ(app.Text("votesHeld/after"), "501");

    app.Tap("confirmPopup/leftButton");
    StartVoting(app, 1);
    // Leaving the pop-up drops the 999; the next candidate starts at one vote again.
    EXPECT_EQ(app.Text("votesHeld/after"), "1499");
    app.Wheel("picker", -1);
    EXPECT_EQ(app.Text("votesHeld/after"), "1498");
}

TEST(Vote, AFlickedWheelCastsTheCountThatItShows) {
    Driver app;
    OpenCandidates(app, 1000);
    StartVoting(app, 0);
    // Unlike the drag in the test above, this one does not rest at its end, so the wheel may still
    // be turning when the vote is confirmed.
    app.Drag("picker", {{0.5, 0.9}, {0.5, 0.1}}, 4);
    app.Tap("confirmPopup/rightButton");
    // Gives the wheel time to settle, so that the number shown would differ if it had run on past
    // the count sent.
    app.Wait(5);
    const int cast = app.server.LastCommand("Vote")["number"];
    // In the earlier test 0.47 of the picker's height moved the wheel by two, so this drag of 0.8
    // would reach about 4 by itself. More than 5 means that the flick carried it on.
    EXPECT_GT(cast, 5);
    EXPECT_EQ(app.Text("votesHeld/after").toInt(), 1000 - cast);
}

TEST(Vote, VotingNeedsAnOpenVoteAndAVoteToSpend) {
    // The first pair has no votes to spend; the other two hold five, so there the status alone
    // keeps the button off.
    for (const auto [status, votes] : {std::pair{0, 0}, {1, 5}, {3, 5}}) {
        Driver app;
        app.World().Edit([status](standin::State& state) { state.events.voteStatus = status; });
        OpenCandidates(app, votes);
        app.Tap("itemContainer/0/childrenItemContainer/0");
        EXPECT_FALSE(app.IsEnabled("voteButton")) << "status " << status;
    }
}

TEST(Vote, TheRankingSharesPlacesAndNamesACandidateThatTheMasterLacks) {
    Driver app;
    OpenVote(app, 5);
    const auto entry = [](int id, int votes) {
        return Json{{"candidate_id", id}, {"name", "Newcomer"}, {"votes_number", votes}};
    };
    // Ordered by votes this gives 77 with 50, then 1 and 2 with 30 each, then 3 with 10.
    app.server.On("GetVoteRankList").Data({{"ranks", {entry(1, 30), entry(77, 50), entry(2, 30), entry(3, 10)}}});
    app.Tap("rankingButton");
    // Two candidates with 30 votes share place 2, so the next is 4. The last two places are filled
    // by candidates that the answer does not name.
    for (int index = 0; const int rank : {1, 2, 2, 4, 5, 5}) {
        const QString row = Format("itemContainer/{0}/", index++);
        // The first three places show a picture in place of a number.
        EXPECT_EQ(app.Texts(row + "rankText").value(0), rank > 3 ? QString::number(rank) : "");
        EXPECT_EQ(app.Picture(row + "rankImage").Path().endsWith(Format("Rank_{0}", rank)), rank <= 3);
    }
    EXPECT_EQ(app.Text("itemContainer/0/candidateName"), "Newcomer");
    // The answer calls this one "Newcomer" too, but the master's name wins where there is one.
    EXPECT_EQ(app.Text("itemContainer/1/candidateName"), MVote::FindById(1)->name);
    EXPECT_TRUE(app.IsVisible("specialThanks"));
    app.Tap("itemContainer/0");
    EXPECT_TRUE(app.Shows("Newcomer", "detailPopup"));
    EXPECT_EQ(app.Text("cumulativeVotes"), "0");

    app.server.On("GetCumulativeVotes").Fail(500);
    app.Open("VoteRanking");
    app.Confirm();
    // If the cumulative votes cannot be had, no ranking is shown at all, not even one without
    // them.
    EXPECT_EQ(app.RowCount("itemContainer"), 0);
    EXPECT_TRUE(app.IsVisible("noDataText"));
    EXPECT_FALSE(app.IsVisible("specialThanks"));
}

TEST(Vote, TheHistoryPagesByItsOldestEntryTenTimesAtMost) {
    Driver app;
    app.World().Edit(app.UniqueId(), [](standin::Account& me) {
        me.voteHistory.clear();
        // Entry n lies 1000 - n back, so a higher number is newer and 250 comes first.
        for (int n = 1; n <= 250; ++n) me.voteHistory.push_back({true, n, standin::Moment::Ago(1000 - n)});
    });
    app.Open("VoteHistory");
    for (int page = 0; page < 10; ++page) app.Tap("showMore");
    // The first page and ten more of 20 entries each make 220, from 250 down to 31. The 30 older
    // ones are not offered, as the button is gone.
    EXPECT_EQ(app.RowCount("itemContainer"), 220);
    EXPECT_EQ(app.Text("itemContainer/0/number"), "250");
    EXPECT_EQ(app.Text("itemContainer/219/number"), "31");
    EXPECT_FALSE(app.IsVisible("showMore"));
}

TEST(Vote, AFailedHistoryPageKeepsWhatIsShown) {
    Driver app;
    app.Open("VoteHistory");
    // Set after the opening, so the first page is there and the next one fails.
    app.server.On("GetVoteHistory").Fail(500);
    app.Tap("showMore");
    app.Confirm();
    EXPECT_EQ(app.RowCount("itemContainer"), 20);
    EXPECT_FALSE(app.IsVisible("showMore"));
    EXPECT_FALSE(app.IsVisible("noDataText"));

    app.Open("VoteHistory");
    // The rule still holds, so this time even the first page fails and there is nothing to keep.
    EXPECT_TRUE(app.IsVisible("noDataText"));
}

TOUR(Vote) {
    app.Open("Top");
    app.Tap("menuButton");
    app.Tap("voteButton");
    app.Snapshot("rules");
    app.Confirm();
    app.Snapshot("daily");
    app.Confirm();
    app.Snapshot();
    app.Tap("candidatesButton");
    app.Tap("itemContainer/0/parentToggle");
    app.Snapshot();
    app.Tap("itemContainer/0/childrenItemContainer/1");
    app.Snapshot("detail");
    app.Tap("voteButton");
    // Two steps from the starting count of one make three votes.
    app.Wheel("picker", -2);
    app.Snapshot("count");
    app.Tap("confirmPopup/rightButton");
    app.Snapshot("cast");
}

TOUR(VoteLists) {
    // The account already knows the rules and has had its daily vote, so no message stands between
    // the menu and the lists.
    SignInWith(app, 17);
    app.Open("Top");
    app.Tap("menuButton");
    app.Tap("voteButton");
    app.Tap("rankingButton");
    app.Snapshot();
    app.Back();
    app.Tap("voteButton");
    app.Tap("historyButton");
    app.Snapshot();
    app.Tap("showMore");
    app.Back();
    // An object without any history in it counts as an empty history and not as an error.
    app.server.On("GetVoteHistory").Data(Json::object());
    app.Tap("voteButton");
    app.Tap("historyButton");
    app.Snapshot("empty");
}

}  // namespace
}  // namespace velmor
