/*
 * Plays an app against World directly, with no network between them, and checks replies, refusals
 * and saved state. The fixture holds what an app would hold: a session in caller and the latest
 * update token, which Send replaces when a reply brings another. Get and Update throw on a status
 * other than 200 and so assert success as well, while Send and SendUpdate hand back the reply for
 * tests that expect a refusal. Time is the field now, which tests push forward by hand.
 */
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "standin/Addresses.h"
#include "standin/art/Pictures.h"
#include "standin/world/State.h"
#include "standin/world/World.h"
#include "tests/support/Printers.h"

namespace standin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// One member of every row.
template <typename Value = qint64>
std::vector<Value> Column(const Json& rows, const char* member) {
    // A row without the member makes at throw, which fails the test. No rows give an empty column,
    // and Each accepts that, so a check that must not pass on nothing needs a size or
    // Not(IsEmpty()) beside it.
    std::vector<Value> values;
    for (const Json& row : rows) values.push_back(row.at(member).get<Value>());
    return values;
}

// Takes the object by value, so shared requests such as device and here stay as they are. Members
// of more win over those of the same name, which lets a test spoil just the signature of a good
// sign-up request.
Json With(Json object, const Json& more) {
    object.update(more);
    return object;
}

/// Plays the app: keeps one session and its update token.
class WorldTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so what one test uses up is there again for
    // the next.
    WorldTest() {
        Open();
        LogIn(world->UniqueId(Preset::Veteran));
    }

    // The new world is complete before the assignment destroys the old one, so what it is to find
    // in the file must be written by then, not in the old one's destructor. The caller and token
    // are kept, which lets a test go on with its session after reopening the same file.
    void Open(const QString& file = {}) {
        world = std::make_unique<World>(WorldOptions{file, "http://host", "secret", true, [this] { return now; }});
    }

    Reply Send(const char* name, const Json& parameters = Json::object()) {
        Reply reply = world->Execute(With({{"_name", name}}, parameters), caller);
        // A refusal may bring a token too, and a reply without one leaves the former in use.
        if (!reply.token.isEmpty()) token = reply.token;
        return reply;
    }
    // The kept token goes in first, so a token among the parameters would replace it.
    Reply SendUpdate(const char* name, const Json& parameters = Json::object()) {
        return Send(name, With({{"token", token}}, parameters));
    }
    // Turns a refusal into an exception, which GoogleTest reports as a failure with the message
    // and violation, so that no later step goes on with the data of a refused command.
    static Json Expect(const Reply& reply) {
        if (reply.status != 200) throw std::runtime_error((reply.message + " " + reply.violation).toStdString());
        return reply.data;
    }
    Json Get(const char* name, const Json& parameters = Json::object()) { return Expect(Send(name, parameters)); }
    Json Update(const char* name, const Json& parameters = Json::object()) {
        return Expect(SendUpdate(name, parameters));
    }

    // Runs after Send has handled the reply, so the token among the session's data is the one that
    // stays.
    void Adopt(const Json& session) {
        caller.sessionId = session.at("session_id").get<QString>();
        token = session.at("token").get<QString>();
    }
    void LogIn(const QString& uniqueId) { Adopt(Get("Login", With(device, {{"unique_id", uniqueId}}))); }
    // Fetches a nonce at each call, because a used one is refused. The signature is a SHA-512 in
    // hexadecimal over the nonce and a shared word, which has to match the one that Open gives to
    // World.
    Json SignUpRequest() {
        const auto nonce = Get("GetNonce")["nonce"].get<QString>();
        const QByteArray signature =
            QCryptographicHash::hash("nonce=" + nonce.toUtf8() + "&secret=secret", QCryptographicHash::Sha512);
        return With(device, {{"name", "テスト"}, {"nonce", nonce}, {"signature", signature.toHex().toStdString()}});
    }

    // Asks the world at each call, so Cars()[0] shows the state after the last command.
    Json Cars() { return Get("GetCarList")["cars"]; }
    // Ranks count from 1, and the limit of 2000 lies above the 1000 rows the tests expect, so the
    // whole list comes back unless a filter replaces one of these defaults.
    Json TimeAttack(const Json& filters) {
        const Json all{{"type", 0}, {"course_id", 0}, {"is_my_car", false}, {"rank_offset", 1}, {"rank_limit", 2000}};
        return Get("GetRankList", With(all, filters))["ranks"];
    }

    // Initialized before the constructor's body runs, which already needs it to log in.
    const Json device{{"device_token", "d"},      {"device_info", "d"},  {"os_version", "1"},
                      {"device_type", "Desktop"}, {"app_version", "34"}, {"platform", "android"}};
    const Json here{{"latitude", World::HomeLatitude}, {"longitude", World::HomeLongitude}};
    // The world's clock. The lambda in Open reads it at each call, so raising it moves a running
    // world forward without waiting.
    qint64 now = 1'800'000'000;
    std::unique_ptr<World> world;
    Caller caller;
    QString token;
};

TEST_F(WorldTest, KnowsEveryCommandOnce) {
    QStringList names = World::CommandNames();
    // removeDuplicates gives the number of names it took out, so 0 means that no name occurs
    // twice. The 72 below has to change with the list of commands.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_THAT(names, SizeIs(72));
}

TEST_F(WorldTest, ReportsWhatNoCorrectAppWouldSend) {
    // 1 shifted by 40 is still an integer, so it passes the type check and fails on its range
    // alone. The last case keeps a signature made for the real nonce, which does not fit 00
    // either, so the nonce has to be judged before the signature.
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"GetCars", Json::object(), "unknown command"},
        {"GetCarList", {{"friendId", 1}}, "unknown parameter friendId"},
        {"GetCarDetail", Json::object(), "missing parameter car_id"},
        {"GetCarDetail", {{"car_id", "1"}}, "wrong type of parameter car_id"},
        {"GetCarDetail", {{"car_id", 1ULL << 40}}, "parameter out of range: car_id"},
        {"GetMstTopics", Json::object(), "missing parameter if_modified_since"},
        {"GetTimelineV2", {{"types", Json::array({1.5})}}, "wrong type of parameter types"},
        {"GetRankList", {{"type", 0}, {"course_id", 0}}, "missing parameter is_my_car"},
        {"SignUp", With(SignUpRequest(), {{"signature", "00"}}), "wrong signature"},
        {"SignUp", With(SignUpRequest(), {{"nonce", "00"}}), "unknown or used nonce"},
    };
    for (const auto& [name, parameters, violation] : cases) {
        const Reply reply = Send(name, parameters);
        EXPECT_EQ(reply.violation, violation);
        EXPECT_EQ(reply.status, 400) << violation;
    }

    // An empty caller has no session, which is answered with 401 and not with the 400 of a
    // malformed request.
    caller = {};
    EXPECT_EQ(Send("GetCarList").status, 401);
}

TEST_F(WorldTest, AnUpdateTokenServesOnceAndARefusalUndoesTheCommand) {
    // Copied first, because Send replaces the field with the token from the reply to Update.
    const QString used = token;
    Update("EditUser", {{"icon_id", 3}});
    EXPECT_EQ(Send("EditUser", {{"token", used}, {"icon_id", 4}}).violation, "wrong or used update token");

    const Json tickets = Get("GetTicketList");
    // The refused repeat above must not cost the current token, or this would end in a violation
    // instead of error 1402. The ticket list is compared as a whole, so a ticket taken before the
    // refusal would show.
    EXPECT_EQ(SendUpdate("UseTicket", {{"type", 0}, {"car_id", Cars()[0]["id"]}, {"name", "abc"}}).error, 1402);
    EXPECT_EQ(Get("GetTicketList"), tickets);
    // Still 3, so the repeat with icon 4 changed nothing.
    EXPECT_EQ(Get("GetUserStatus")["icon_id"], 3);
}

TEST_F(WorldTest, EveryAccountCanReadEverythingAndEveryPictureCanBeDrawn) {
    const Json none = Json::object();
    const Json master{{"if_modified_since", 0}};
    std::vector<std::pair<const char*, Json>> reads{
        {"GetMstTopics", master},
        {"GetMstRankings", master},
        {"GetMstCompensations", master},
        {"GetMstScratch", master},
        {"GetNearStoreList", here},
        {"GetPlayerList", {{"store_id", "store0001"}}},
        {"GetTimelineV2", {{"types", {0, 1, 2, 3, 4, 5}}}},
        {"GetTamvaleUserInfo", {{"competition_id", 3}}},
        {"GetRankList", {{"type", 1}, {"competition_id", 3}, {"is_my_car", true}}},
        {"GetRankList", {{"type", 2}, {"competition_id", 1}, {"is_my_car", false}, {"store_id", "store0064"}}},
        {"GetRankList",
         {{"type", 3}, {"competition_id", 2}, {"is_my_car", false}, {"rank_offset", 1}, {"rank_limit", 5}}},
    };
    // PresentItem and StartScratch do more than read, but bear repeating: presents already handed
    // out give an empty list, and an unfinished scratch card is given again.
    for (const char* name : {"GetUserStatus",
                             "GetAppConfig",
                             "GetLicenseMaterials",
                             "GetCarList",
                             "GetAlbumList",
                             "GetFriendList",
                             "GetAvatarBattlePartnerList",
                             "GetTicketList",
                             "GetTicketHistory",
                             "GetMileHistory",
                             "GetCampaign",
                             "PresentItem",
                             "GetGhostCompetitionSchedule",
                             "GetVsOverseaAvatarSchedule",
                             "GetTamvaleSchedule",
                             "GetVote",
                             "GetCumulativeVotes",
                             "GetVoteHistory",
                             "GetVoteRankList",
                             "GetScratchStatus",
                             "GetScratchItemBox",
                             "StartScratch",
                             "GetQuestionnaire",
                             "GetPurchasedBgmList",
                             "GetReservationCarDelete"})
        reads.emplace_back(name, none);

    // Drawing takes a while, so one picture stands for all of its kind that a command points to.
    std::map<QString, QString> pictures;
    const auto read = [&](const char* name, const Json& parameters) {
        const QString prefix = "http://host" + Addresses::Pictures;
        // flatten turns the reply into a single level of leaves, so an address is found at any
        // depth.
        for (const Json& value : Get(name, parameters).flatten()) {
            const QString text = value.is_string() ? value.get<QString>() : "";
            // The key is the command with the last four characters of the address, for instance
            // GetCarList.png for one ending in .png. A later address with the same key replaces
            // the earlier one.
            if (text.startsWith(prefix)) pictures[name + text.right(4)] = text.sliced(prefix.size());
        }
    };
    // The session in this reply is left unused, since the loop logs in all three players the same
    // way.
    const QString newcomer = Get("SignUp", SignUpRequest())["unique_id"];
    for (const QString& player : {world->UniqueId(Preset::Veteran), world->UniqueId(Preset::Rookie), newcomer}) {
        LogIn(player);
        for (const auto& [name, parameters] : reads) read(name, parameters);
        for (const Json& car : Cars()) read("GetCarDetail", {{"car_id", car["id"]}});
    }

    // Without this, a prefix that matched nothing would leave the map empty and the loop below
    // would pass without drawing.
    EXPECT_GT(pictures.size(), 10U);
    for (const auto& [kind, path] : pictures) EXPECT_TRUE(art::DrawPicture(path, 16)) << kind.toStdString();
}

TEST_F(WorldTest, ANewPlayerLinksRegistersACardAndIsRestored) {
    // A sign-up answers with a session of its own, so no Login has to follow.
    Adopt(Get("SignUp", SignUpRequest()));
    const Json spare{{"access_code", World::SpareAccessCode}};
    // Refused as long as no maker account is linked; the same request goes through further down,
    // after Link.
    EXPECT_EQ(Send("RegisterArCard", spare).error, 2001);

    const QString link = Get("GetHlidRegistrationToken")["token"];
    EXPECT_EQ(world->CreateMakerAccount("new@example.com", "word"), PageResult::Done);
    EXPECT_EQ(world->CheckMakerAccount("new@example.com", "other"), PageResult::WrongLogin);
    // A refused link leaves the token valid, as the next call shows, and a successful one uses it
    // up.
    EXPECT_EQ(world->Link(link, World::VeteranMail), PageResult::LinkedElsewhere);
    EXPECT_EQ(world->Link(link, "new@example.com"), PageResult::Done);
    EXPECT_EQ(world->Link(link, "new@example.com"), PageResult::UnknownToken);

    EXPECT_EQ(Send("RegisterArCard", {{"access_code", World::VeteranAccessCode}}).error, 1211);
    Get("RegisterArCard", spare);
    const Json cars = Cars();
    EXPECT_THAT(cars, SizeIs(3));
    Get("ReleaseArCard");
    EXPECT_THAT(Cars(), IsEmpty());
    // Releasing the card emptied the garage but left the card in this list. Its entry is sent back
    // as it came, so its members must be parameters that RegisterArCard knows, because an unknown
    // one would be refused.
    Get("RegisterArCard", Get("GetRegisteredHlCards")["hl_cards"].at(0));

    const Json handover = Get("GetAccountHandoverToken");
    // The new id opens no session until HandOver has confirmed it with the maker account.
    EXPECT_EQ(Send("Login", With(device, {{"unique_id", handover["unique_id"]}})).status, 401);
    EXPECT_EQ(world->HandOver(handover["token"], "new@example.com"), PageResult::Done);
    LogIn(handover["unique_id"]);
    // The list was read before the release, so both registering again and the handover must bring
    // back the same cars.
    EXPECT_EQ(Cars(), cars);
}

TEST_F(WorldTest, ComesBackFromItsFileWithoutGoingStale) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("world.json");
    // Taken from the world without a file, yet valid in the next one, where LogIn uses it: the
    // preset has the same id in both.
    const QString veteran = world->UniqueId(Preset::Veteran);
    Open(file);
    LogIn(veteran);
    Update("UseTicket", {{"type", 4}});
    const Account before = world->Read(veteran);

    // exchange returns the old time while it moves the clock on by 400 days, so usedAt stays
    // 1'800'000'000.
    const qint64 usedAt = std::exchange(now, now + 400 * day);
    Open(file);
    // No LogIn follows Open, so the session has to come back from the file too. The stored account
    // must be unchanged, while the replies below differ in kind: the use of a ticket keeps its
    // date, but album and vote follow the clock.
    EXPECT_TRUE(world->Read(veteran) == before);
    EXPECT_EQ(Get("GetTicketHistory")["ticket_histories"].back()["date"], usedAt);
    EXPECT_THAT(Column(Get("GetAlbumList")["albums"], "timestamp"), Each(testing::Gt(now - 14 * day)));
    EXPECT_GT(Get("GetVote")["expiration_close_at"], now);

    // The first 100 bytes are not a whole document. World has to set the file aside under the name
    // ending in .bad and begin afresh, and the lower miles show that the gain from the type 4
    // ticket is gone.
    ASSERT_TRUE(QFile::resize(file, 100));
    Open(file);
    EXPECT_TRUE(QFile::exists(file + ".bad"));
    EXPECT_LT(world->Read(veteran).miles, before.miles);
}

TEST_F(WorldTest, GarageChangesShowInTheNextRead) {
    const Json car{{"car_id", Cars()[0]["id"]}};
    const Json photos = Get("GetAlbumList", With(car, {{"img_type", 1}}))["albums"];
    Get("SetGarageImage", With(car, {{"image_uuid", photos.back()["uuid"]}}));
    // Times(1) also catches two photos that share an address.
    EXPECT_THAT(Column<QString>(photos, "img_url"),
                testing::Contains(Get("GetCarDetail", car)["basic_img_url"].get<QString>()).Times(1));
    Get("DeleteGarageImage", car);
    EXPECT_EQ(Cars()[0]["img_url"], "");

    const Json title = Get("GetTitleList", car)["stock_titles"].back();
    Update("AddFavoriteTitle", With(car, {{"title", title}}));
    Update("ModifyTitle", With(car, {{"title", title}}));
    EXPECT_EQ(Get("GetTitleList", car)["favorite_titles"].back(), title);
    EXPECT_EQ(Cars()[0]["title"], title);

    // Naming a car is not enough: the first one is refused, while one that GetReservationCarDelete
    // lists can go.
    EXPECT_NE(SendUpdate("DeleteCar", car).status, 200);
    Update("DeleteCar", {{"car_id", Get("GetReservationCarDelete")["cars"][0]["id"]}});
    EXPECT_THAT(Cars(), SizeIs(13));
    // Without car_id the command takes two cars at once, from 13 down to 11.
    Update("DeleteCar");
    EXPECT_THAT(Cars(), SizeIs(11));
}

TEST_F(WorldTest, TimeAttackHonoursFiltersAndAgreesWithTheCarDetail) {
    const Json all = TimeAttack(Json::object());
    // Asserted rather than expected, because the slice below reaches up to the 400th row.
    ASSERT_THAT(all, SizeIs(1000));
    EXPECT_TRUE(std::ranges::is_sorted(Column(all, "time")));
    // Offset 201 counts from 1 and so begins at index 200; with 200 rows the page ends at index
    // 399.
    EXPECT_EQ(TimeAttack({{"rank_offset", 201}, {"rank_limit", 200}}), Json(all.begin() + 200, all.begin() + 400));
    EXPECT_NE(TimeAttack({{"course_id", 1}, {"rank_limit", 1}})[0]["car_id"], all[0]["car_id"]);

    // Each alone would accept an empty list, and a filter that lets nothing through would pass.
    const auto only = [](auto matcher) { return testing::AllOf(Not(IsEmpty()), Each(matcher)); };
    EXPECT_THAT(Column(TimeAttack({{"registered_area", 27}}), "registered_area"), only(27));
    EXPECT_THAT(Column(TimeAttack({{"maker_id", 2}}), "visual_model_id"), only(testing::AnyOf(7, 8, 9, 10, 11)));
    EXPECT_THAT(Column(TimeAttack({{"model_id", 22}}), "visual_model_id"), only(22));

    const Json mine = TimeAttack({{"is_my_car", true}});
    EXPECT_THAT(mine, SizeIs(10));
    for (const Json& row : mine) {
        // The first record has to be that of course 0, which TimeAttack asks for by default.
        const Json record = Get("GetCarDetail", {{"car_id", row["car_id"]}})["time_attacks"].at(0);
        EXPECT_EQ(record["detail_rank"], row["rank"]);
        EXPECT_EQ(record["best_time"], row["time"]);
        // The list of one model is ordered by time, so the rank within the model less 1 is the
        // car's index: rank 3 stands at index 2.
        const auto sameModel = Column(TimeAttack({{"model_id", row["visual_model_id"]}}), "car_id");
        EXPECT_EQ(row["car_id"], sameModel.at(record["detail_rank_by_model"].get<int>() - 1));
    }
}

TEST_F(WorldTest, TheTournamentLeadsFromTheOwnStoreDownToItsCars) {
    // The vector is a copy that lives as long as the loop. A reference to the member alone would
    // point into a reply that may be destroyed before the first pass.
    for (const Json& schedule : Get("GetTamvaleSchedule")["competitions"].get<std::vector<Json>>()) {
        const Json event{{"competition_id", schedule["id"]}};
        const Json entry = Get("GetTamvaleUserInfo", event);
        for (int round = 0; round < 4; ++round) {
            const Json asked = With(event, {{"round_id", round}, {"store_id", entry["store_id"]}});
            const Json stores = Get("GetTamvaleRankList", With(asked, {{"type", 0}}))["ranks"];
            // The last of the four rounds has no ranking while the status is below 8. Rounds 0 to
            // 2 must list the own store whatever the status.
            if (round == 3 && schedule["status"] < 8) {
                EXPECT_THAT(stores, IsEmpty());
                continue;
            }
            const auto ids = Column<QString>(stores, "store_id");
            ASSERT_THAT(ids, testing::Contains(entry["store_id"].get<QString>()).Times(1)) << asked;
            // ids keeps the order of stores, so a position in one is valid in the other. The
            // assertion above makes sure that find does not return the end.
            const Json& own = stores[std::ranges::find(ids, entry["store_id"].get<QString>()) - ids.begin()];

            const Json cars = Get("GetTamvaleRankList", With(asked, {{"type", 1}}));
            // The row of a store names the car and result that lead its own list of cars, so both
            // levels have to be worked out from the same results.
            EXPECT_EQ(cars["ranks"][0]["car_id"], own["car_id"]);
            EXPECT_EQ(cars["ranks"][0]["result"], own["result"]);
            EXPECT_EQ(Column(cars["own_ranks"], "car_id"), Column(entry["car_ids"], "car_id"));
        }
    }
}

TEST_F(WorldTest, TheTimelinePagesThroughEveryEntryOfTheChosenTypes) {
    Json request{{"types", {0, 3, 5}}};
    Json entries = Json::array();
    for (bool more = true; more;) {
        const Json page = Get("GetTimelineV2", request);
        for (const Json& entry : page["timelines"]) entries.push_back(entry);
        // The oldest entry so far tells the server where the next page begins. update replaces the
        // position of the round before and leaves the types alone.
        request.update({{"timeline_id", entries.back()["id"]}, {"timestamp", entries.back()["timestamp"]}});
        more = page["have_older_timeline"];
    }
    // An entry repeated or skipped where two pages meet would change this number.
    EXPECT_THAT(entries, SizeIs(48));
    // Type 5 is asked for as well, but this account has no entry of it, and that is not an error.
    EXPECT_THAT(Column(entries, "type"), Each(testing::AnyOf(0, 3)));
    EXPECT_THAT(Column(entries, "target"), testing::IsSupersetOf({0, 1}));
    // Newest first across the page borders too; entries of equal time may follow each other.
    EXPECT_TRUE(std::ranges::is_sorted(Column(entries, "timestamp"), std::greater{}));
}

TEST_F(WorldTest, ACheckInEarnsMilesAndRewardsOnceADay) {
    const Json stores = Get("GetNearStoreList", here)["stores"];
    // The player stands at the same place in both check-ins, yet the last store of the list is
    // refused and the first is accepted.
    EXPECT_NE(Send("CheckIn", With(here, {{"store_id", stores.back()["id"]}})).status, 200);

    const Json nearest = With(here, {{"store_id", stores[0]["id"]}});
    const int miles = Get("GetUserStatus")["mile"];
    const Json result = Get("CheckIn", nearest);
    // The gain is what the list promised before the check-in, so stores has to be read first;
    // afterwards it promises 0.
    EXPECT_EQ(Get("GetUserStatus")["mile"], miles + stores[0]["mile"].get<int>());
    // The reward joins the end of the license materials, so the last one there must be the one
    // just handed out.
    EXPECT_EQ(result["compensations"].at(0)["file_name"], Get("GetLicenseMaterials")["materials"].back()["file_name"]);

    // One check-in takes the miles from every store in the list, so the limit holds for the
    // player's day and not for a single store.
    EXPECT_THAT(Column(Get("GetNearStoreList", here)["stores"], "mile"), Each(0));
    EXPECT_NE(Send("CheckIn", nearest).status, 200);
    now += day;
    EXPECT_EQ(Send("CheckIn", nearest).status, 200);
}

TEST_F(WorldTest, PresentsTicketsAndTheCouponAreHandedOutOnce) {
    EXPECT_THAT(Get("PresentItem")["items"], SizeIs(2));
    EXPECT_THAT(Get("PresentItem")["items"], IsEmpty());

    Update("UseTicket", {{"type", 2}});
    EXPECT_NE(SendUpdate("UseTicket", {{"type", 2}}).status, 200);
    Update("UseTicket", {{"type", 0}, {"car_id", Cars()[1]["id"]}, {"name", "アタラシイ"}});
    EXPECT_EQ(Cars()[1]["name"], "アタラシイ");

    const Json campaign{{"campaign_id", Get("GetCampaign")["id"]}};
    Update("UseCampaignTicket", campaign);
    EXPECT_NE(SendUpdate("UseCampaignTicket", campaign).status, 200);

    const Json tickets = Get("GetTicketList")["tickets"];
    // What remains after the presents, the tickets used above and the coupon. The figures rest on
    // the starting stock of the Veteran preset and change with it.
    EXPECT_THAT(Column(tickets, "count"), ElementsAre(1, 7, 0, 2, 4));
    EXPECT_THAT(Column(tickets, "arcade_count"), ElementsAre(0, 3, 2, 1, 0));
}

TEST_F(WorldTest, EachScratchCardIsUsedOnceAndItsPrizeReachesTheBox) {
    const auto box = [&] { return Get("GetScratchItemBox")["items"]; };
    int played = 0;
    // Each pass fetches the next card, and the loop ends when the reply is no longer valid.
    for (Json card; (card = Get("StartScratch"))["is_valid"]; ++played) {
        // A card that was started but not ended is given again, so asking twice does not use up a
        // second one.
        EXPECT_EQ(Get("StartScratch"), card);
        // Ending a card twice must succeed both times, since Get throws otherwise, but the prize
        // may reach the box only once.
        for (int attempt = 0; attempt < 2; ++attempt) Get("EndScratch", {{"scratch_id", card["scratch_id"]}});

        // A card of category 999999 puts an item in the box only if its complete_item_id is above
        // 0; a card of another category does so in any case.
        const bool winsItem = card["category_id"] != 999999 || card["car_parts"]["complete_item_id"] > 0;
        EXPECT_THAT(Column(box(), "scratch_id"),
                    testing::Contains(card["scratch_id"].get<qint64>()).Times(winsItem ? 1 : 0));
    }
    EXPECT_EQ(played, 12);

    for (const char* command : {"SendScratchItem", "DeleteScratchItem"}) {
        // The item goes back as the request, without the two members that are not parameters of
        // these commands. The box is read again for the second command, because the first has
        // removed its item.
        Json item = box()[0];
        item.erase("id");
        item.erase("receiving_expiration_date");
        Update(command, item);
        EXPECT_EQ(SendUpdate(command, item).error, 3002);
    }
    // One item was sent and one deleted, and both end up in this list.
    EXPECT_THAT(Get("GetScratchItemBox")["deleted_items"], SizeIs(2));
}

TEST_F(WorldTest, VotesAreGrantedDailyAndCounted) {
    const Json vote = Get("GetVote");
    // The first GetVote of the day grants votes and says so, and a second one says false. The
    // number held is therefore taken from the first reply.
    EXPECT_EQ(vote["have_todays_voting"], true);
    EXPECT_EQ(Get("GetVote")["have_todays_voting"], false);

    const Json last = Get("GetVoteRankList")["ranks"].back();
    const int held = vote["possession_voting_number"];
    const Json ballot{{"id", vote["id"]}, {"candidate_id", last["candidate_id"]}, {"number", held}};
    Update("Vote", ballot);
    // All votes held were cast just now, so even one more is too many.
    EXPECT_NE(SendUpdate("Vote", With(ballot, {{"number", 1}})).status, 200);
    // Looks for the new number anywhere in the ranking, because the votes may have moved the
    // candidate up from the last place.
    EXPECT_THAT(Column(Get("GetVoteRankList")["ranks"], "votes_number"),
                testing::Contains(last["votes_number"].get<int>() + held));

    Json page = Get("GetVoteHistory");
    qint64 granted = 0;
    // The id of the last entry leads to the next older page. The check for older entries comes
    // after the sum, so the final page is counted too.
    for (;; page = Get("GetVoteHistory", {{"id", page["vote_histories"].back()["id"]}})) {
        for (const qint64 number : Column(page["vote_histories"], "number")) granted += number;
        if (!page["have_older_history"]) break;
    }
    EXPECT_EQ(page["total_number_votes"], granted);
}

TEST_F(WorldTest, AFriendshipIsMutualAndTakesItsPartnersWithIt) {
    // The whole reply serves as the request of GetFriendReadInCode and AddFriendship, so its
    // members have to be parameters of both.
    const Json code = Get("GetFriendExchangeId");
    EXPECT_NE(Send("GetFriendReadInCode", code).status, 200);
    // With range 0 the friend list shows an empty store_id to the Rookie further down.
    Update("EditUser", {{"last_played_store_open_range", 0}});

    LogIn(world->UniqueId(Preset::Rookie));
    const Json veteran = Get("GetFriendReadInCode", code);
    const Json asFriend{{"friend_id", veteran["friend_id"]}};
    EXPECT_EQ(veteran["icon_id"], "1");
    // Reading the code reveals the friend_id, but the cars stay out of reach until the friendship
    // exists.
    EXPECT_EQ(Send("GetCarList", asFriend).status, 404);
    Update("AddFriendship", code);
    EXPECT_THAT(Column<QString>(Get("GetFriendList")["friendships"], "store_id"), ElementsAre(""));
    Update("AddAvatarBattlePartner", {{"car_id", Get("GetCarList", asFriend)["cars"][0]["id"]}});
    EXPECT_THAT(Get("GetAvatarBattlePartnerList")["avatar_battle_cars"], SizeIs(1));

    LogIn(world->UniqueId(Preset::Veteran));
    Update("DeleteFriendship", {{"friend_id", Get("GetFriendList")["friendships"].back()["id"]}});
    // Read from the world directly, because the Veteran is logged in: ending the friendship on one
    // side must also clear the friend and the partner car on the other.
    const Account rookie = world->Read(world->UniqueId(Preset::Rookie));
    EXPECT_THAT(rookie.friendIds, IsEmpty());
    EXPECT_THAT(rookie.card.partnerCarIds, IsEmpty());
}

}  // namespace
}  // namespace standin
