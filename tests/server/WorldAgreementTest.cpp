#include "tests/server/AllCommands.h"
#include "tests/server/ApiRig.h"

namespace velmor {
namespace {

/// The stand-in shares no code with the app, so each checks the other's spelling.
class WorldAgreementTest : public ApiRig {
protected:
    /// Sends the command for real. It must succeed, and between them its answers must have the members of its record.
    template <class T>
    T Play(ApiCommand<T> command) {
        // Has to be read before the command is moved into Call.
        const char* name = command.Name();
        // Shared with the rule's lambda, so the target of the copy exists for as long as either
        // side holds it.
        const auto sent = std::make_shared<standin::Json>();
        // Edit serves only to look: the lambda copies the data and changes nothing. Once limits
        // the rule to one answer, so a command played twice gets a fresh rule each time.
        server.On(name).Once().Edit([sent](auto& data) { *sent = data; });
        const auto response = Call(std::move(command));
        EXPECT_TRUE(response.Success()) << name << ' ' << response.error << ' ' << response.message.toStdString();

        if constexpr (Json::Record<T>) {
            // Writing the record out again shows which names the app knows. A member that it
            // skipped while reading is missing from this text.
            fields.merge(MemberPaths(standin::Json::parse(Json::Serialize(response.data).toStdString()), name));
            members.merge(MemberPaths(*sent, name));
        }
        return response.data;
    }

    // Waits for the end of the test because one answer may lack a member, or have it null, while
    // another answer to the same command fills it.
    void TearDown() override {
        for (const QString& member : members)
            EXPECT_TRUE(fields.contains(member)) << "Not read: " << qPrintable(member);
        for (const QString& field : fields) EXPECT_TRUE(members.contains(field)) << "Not sent: " << qPrintable(field);
    }

private:
    /// Such as "GetCarList/cars/name". An `id` is left out, as every row has one whether the server numbers it or not,
    /// and so is what the app adds to a row, which it spells in camel case but for a few.
    static std::set<QString> MemberPaths(const standin::Json& json, const QString& path) {
        static const QStringList ignored{"id", "updated", "new_scratch_count"};
        std::set<QString> paths;
        if (!json.is_structured()) return paths;
        for (const auto& member : json.items()) {
            // Array elements get an empty name and keep the array's path, so all rows of a list
            // merge. Under GetCarList, {"cars":[{"name":"x","carId":1}]} gives GetCarList/cars and
            // GetCarList/cars/name. An empty list gives only its own path, so its rows go
            // uncompared.
            const QString name = json.is_object() ? QString::fromStdString(member.key()) : QString();
            if (ignored.contains(name) || !name.isLower() || member.value().is_null()) continue;
            const QString inner = json.is_object() ? path + '/' + name : path;
            paths.insert(inner);
            paths.merge(MemberPaths(member.value(), inner));
        }
        return paths;
    }

    std::set<QString> members;
    std::set<QString> fields;
};

TEST_F(WorldAgreementTest, AccountAndMasterData) {
    Play(GetAccountHandoverTokenApi{});
    Play(LoginApi{UniqueId()});
    Play(GetHlidRegistrationTokenApi{});
    Play(GetUserStatusApi{});
    Play(EditUserApi{"レン", "1990-01-02", 2});
    Play(EditUserApi{PushSetting{}});
    Play(EditUserApi{QuestionnaireVisitedStatus::Visited});
    Play(RegisterDeviceCodeApi{"code"});
    Play(GetLockApi{true});
    Play(GetMstTopicsApi{});
    Play(GetMstRankingsApi{});
    Play(GetMstCompensationsApi{});
    Play(GetAppConfigApi{});
    Play(GetLicenseMaterialsApi{});
    Play(GetQuestionnaireApi{});
    // The inner Play runs first, so the second request continues from the oldest entry of the
    // first answer.
    Play(GetTimelineApi{Play(GetTimelineApi{}).OldestTimeline()});
    Play(ReleaseArCardApi{});
    Play(RegisterArCardApi{Play(GetRegisteredHlCardsApi{}).hl_cards.at(0).access_code});

    const QString nonce = Play(GetNonceApi{}).nonce;
    Play(SignUpApi{"レン", nonce, SignUpApi::Signature(nonce)});
}

TEST_F(WorldAgreementTest, GarageAndShop) {
    const quint64 car = Play(GetCarListApi{}).cars.at(0).id;
    // MemberPaths leaves out id, so the id is compared here by value.
    EXPECT_EQ(Play(GetCarDetailApi{car}).id, car);
    Play(HaveFullTuneCarApi{});
    Play(DeleteCarApi{Play(GetReservationCarDeleteApi{}).cars.at(0).id});
    Play(DeleteCarApi{-1});
    Play(GetAlbumListApi{GetAlbumListApi::ImageType::PNG});
    Play(SetGarageImageApi{car, Play(GetAlbumListApi{car, GetAlbumListApi::ImageType::JPEG}).albums.at(0).uuid});
    Play(DeleteGarageImageApi{car});

    const QString title = Play(GetTitleListApi{car}).stock_titles.at(5);
    EXPECT_TRUE(TTitleList::FindById(car));
    Play(AddFavoriteTitleApi{car, title});
    Play(DeleteFavoriteTitleApi{car, title});
    Play(ModifyTitleApi{car, title});

    Play(BuyItemApi{1, car});
    Play(BuyItemRequestApi{InAppItemType::Fulltune, car, Play(GetSingleSignOnCodeApi{}).sso_code});
    Play(GetPurchasedBgmListApi{});
    Play(GetPurchaseHistoryApi{});
}

TEST_F(WorldAgreementTest, FriendsStoresAndRewards) {
    LogIn(Preset::Rookie);
    const QString code = Play(GetFriendExchangeIdApi{}).uuid;
    // Befriending takes two accounts: the code above belongs to the rookie, and from here on the
    // usual player uses it.
    LogIn();
    const int rookie = Play(GetFriendReadInCodeApi{code}).friend_id;
    Play(AddFriendshipApi{code});
    Play(GetFriendListApi{});
    const quint64 car = Play(GetCarListApi{rookie}).cars.at(0).id;
    Play(AddAvatarBattlePartnerApi{car});
    Play(GetAvatarBattlePartnerListApi{});
    Play(DeleteAvatarBattlePartnerApi{car});
    // Comes last, as the calls above treat the rookie as a friend.
    Play(DeleteFriendshipApi{rookie});

    const auto store = Play(GetNearStoreListApi{35.6812f, 139.7671f}).stores.at(0);
    Play(CheckInApi{store.latitude, store.longitude, store.id});
    Play(GetPlayerListApi{store.id});

    Play(PresentItemApi{});
    Play(GetTicketListApi{});
    Play(UseTicketApi{TicketType::Mile});
    Play(GetTicketHistoryApi{});
    Play(GetMileHistoryApi{});
    Play(UseCampaignTicketApi{Play(GetCampaignApi{}).id});
}

TEST_F(WorldAgreementTest, Rankings) {
    using enum TamvaleRound;
    // Places 101 to 200, both included, make 200 - 101 + 1 = 100 rows.
    EXPECT_EQ(Play(GetRankListApi{0, -1, -1, -1, false, 101, 200}).ranks.size(), 100);
    Play(GetRankListApi{Play(GetGhostCompetitionScheduleApi{}).ghost_competitions.at(0).id, false, 1, 150});
    const quint64 battle = Play(GetVsOverseaAvatarScheduleApi{}).competitions.at(0).id;
    Play(GetRankListApi{battle, Play(GetRankListApi{battle, false}).ranks.at(0).store_id, false});

    const quint64 tournament = Play(GetTamvaleScheduleApi{}).competitions.at(0).id;
    const auto player = Play(GetTamvaleUserInfoApi{tournament});
    Play(GetTamvaleRankListApi{TamvaleApiType::Store, tournament, FirstRound, player.store_id, player.region_id});
    Play(GetTamvaleRankListApi{TamvaleApiType::Store, tournament, RegionFinal, "", 0, 35.68f, 139.77f});
    Play(GetTamvaleStoreRankListApi{tournament, FirstRound, player.store_id});
}

TEST_F(WorldAgreementTest, VotesAndLottery) {
    const quint64 vote = Play(GetVoteApi{}).id;
    Play(VoteApi{vote, Play(GetVoteRankListApi{}).ranks.at(0).candidate_id, 2});
    Play(GetCumulativeVotesApi{});
    Play(GetVoteHistoryApi{Play(GetVoteHistoryApi{}).OldestVoteHistory().value().id});

    Play(GetMstScratchApi{});
    Play(GetScratchStatusApi{});
    Play(EndScratchApi{Play(StartScratchApi{}).scratch_id});
    const auto items = Play(GetScratchItemBoxApi{}).items;
    // Sends the first item and deletes the second, so the deletion does not rely on an item
    // already sent. The box must hold at least two.
    Play(SendScratchItemApi{items.at(0).scratch_id, items.at(0).category_id, items.at(0).item_id});
    Play(DeleteScratchItemApi{items.at(1).scratch_id, items.at(1).category_id, items.at(1).item_id});
}

}  // namespace
}  // namespace velmor
