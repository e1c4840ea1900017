/*
 * Drives the topics list and checks what its rows, its detail view and its web page show. Each
 * test builds its own Driver and reads the screen by paths such as "rows/1/titleField". The vote's
 * banner takes row 0, so the topics begin at row 1. A rule for the server has to be set before the
 * tap or the opening that sends the request.
 */
#include <QUrl>

#include "model/records/TTopics.h"
#include "model/records/TTopicsVote.h"
#include "tests/support/Tour.h"
#include "tests/support/WebSteps.h"

namespace velmor {
namespace {

using standin::Json;

/// The first row of a topic without a page, under the vote's banner.
constexpr const char* PlainTopic = "rows/3";

TEST(Topics, ListsTheValidTopicsOfACategoryNewestFirstUnderTheVote) {
    Driver app;
    app.SignIn();
    // The vote ends 999 seconds after the app's clock, so it stays open throughout the test.
    const Json vote = {{"id", 1}, {"name", "Vote"}, {"start_at", 1}, {"end_at", app.Now().toSecsSinceEpoch() + 999}};
    app.server.On("GetMstTopics").Data({{"vote", vote}, {"topics", Json::parse(R"([
        {"id": 1, "title": "Old", "type": 3, "date": 100}, {"id": 2, "title": "Over", "type": 3, "end_at": 5},
        {"id": 3, "title": "New", "type": 9, "date": 200, "category": "Tag"}])")}});
    app.Open("Topics");
    // Topic 2 ended at second 5 and is left out; the vote and two topics make three rows.
    ASSERT_EQ(app.RowCount("rows"), 3);
    // The date counts seconds since 1970, and 200 is later than 100, so topic 3 comes first below
    // the vote.
    EXPECT_EQ(app.Texts("rows/1"), QStringList({"NEW", "Tag", "1970/01/01", "New"}));

    app.Tap("tabs/3");
    // This tab drops topic 3, of type 9, and keeps topic 1, of type 3. The vote stays.
    ASSERT_EQ(app.RowCount("rows"), 2);
    EXPECT_EQ(app.Text("rows/0/titleField"), "Vote");
    EXPECT_EQ(app.Text("rows/1/titleField"), "Old");
    app.Tap("rows/0");
    EXPECT_TRUE(TTopicsVote::GetFirst()->isAlreadyRead);
}

TEST(Topics, ATopicWithoutAPageOpensInPlaceAndStaysRead) {
    Driver app;
    app.Open("Topics");
    const QString title = app.Text(PlainTopic + QString("/titleField"));
    app.Tap(PlainTopic);
    EXPECT_EQ(app.Text("detailViewLoader/titleField"), title);
    // The topic still counts as new in the detail view of its first opening; the list has lost the
    // mark when it is opened again below.
    EXPECT_TRUE(app.IsVisible("detailViewLoader/newImage"));
    EXPECT_FALSE(app.IsVisible("detailViewLoader/bannerImage"));
    app.Back();
    EXPECT_EQ(app.Scene(), "Topics");
    EXPECT_FALSE(app.IsVisible("detailViewLoader/backButton"));

    app.Tap("rows/4");
    EXPECT_TRUE(app.Picture("detailViewLoader/bannerImage"));
    app.Tap("detailViewLoader/backButton");
    EXPECT_EQ(app.Scene(), "Topics");

    app.Open("Topics");
    EXPECT_FALSE(app.IsVisible(PlainTopic + QString("/newImage")));
    EXPECT_TRUE(app.IsVisible("rows/1/newImage"));
}

TEST(Topics, OnlyTheRowsInViewAreDrawnAndARowScrolledToIsWhole) {
    Driver app;
    app.Open("Topics");
    const QString last = QString("rows/%1").arg(app.RowCount("rows") - 1);
    app.Find("rows").LayOut();
    // The height is taken while the row is out of view, so the comparison after scrolling proves
    // that drawing the row does not resize it.
    const double height = app.Find(last).Get("height").toDouble();
    EXPECT_TRUE(app.IsVisible("rows/0/titleField"));
    EXPECT_FALSE(app.IsVisible(last + "/titleField"));

    app.Wheel("rows", -100);
    EXPECT_TRUE(app.IsVisible(last + "/titleField"));
    EXPECT_EQ(app.Find(last).Get("height").toDouble(), height);
    EXPECT_FALSE(app.IsVisible("rows/0/titleField"));
}

TEST(Topics, ATopicWithALinkOpensItsPageOverTheList) {
    Driver app;
    app.Open("Topics");
    const QString link = TTopics::GetFirst()->link_url;
    // The first load succeeds and the second gets a 404, so one row serves both halves of the
    // test.
    app.server.On(QUrl(link).path()).Nth(2).Http(404);
    app.Tap("rows/1");
    EXPECT_EQ(app.Scene(), "TopicsWebView");
    EXPECT_TRUE(app.Logged("load url:" + link));
    WebSteps::AwaitPage(app);
    EXPECT_TRUE(app.Logged("webView on load complete statusCode: 200, url: " + link));
    app.Back();
    EXPECT_EQ(app.Scene(), "Topics");
    EXPECT_FALSE(app.IsVisible("rows/1/newImage"));

    app.Tap("rows/1");
    ASSERT_TRUE(app.StepUntil([&] { return app.Logged("map webView on page error received."); }));
    EXPECT_TRUE(app.Logged("errorCode: 404, errorMessage: HTTP 404"));
}

TEST(Topics, KeepsTheStoredNewsWhenTheServerFails) {
    Driver app;
    app.SignIn();
    app.server.On("GetMstTopics").Drop();
    app.Open("Topics");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Message().isEmpty(); }));
    app.Confirm();
    // The failed refresh leaves the stored topics alone, and the one row more is the vote's.
    EXPECT_EQ(app.RowCount("rows"), TTopics::Count() + 1);
    EXPECT_FALSE(app.IsCovered());
}

TOUR(Topics) {
    app.Open("Top");
    app.Tap("newsButton");
    app.Snapshot();
    app.Tap("rows/4");
    app.Snapshot("detail");
    app.Back();
    app.Tap("rows/1");
    WebSteps::AwaitPage(app);
    app.Snapshot();
    app.Back();
    // The first Back left the web page; this one leaves the list, which brings the news button
    // back.
    app.Back();

    // A refresh of the master data that the top page has set off must not meet the empty news.
    app.Wait(2);
    app.server.On("GetMstTopics").Data({{"topics", Json::array()}});
    app.Tap("newsButton");
    EXPECT_TRUE(app.IsVisible("noDataText"));
    app.Snapshot("empty");
}

}  // namespace
}  // namespace velmor
