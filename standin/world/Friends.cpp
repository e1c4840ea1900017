/*
 * Keeps friendships between accounts and the friends' cars that a player picks as battle partners.
 * A friendship starts with an exchange id: one player shows it, the other sends it back, and
 * PlayerOfCode finds the account it belongs to. Each friendship is stored in the friendIds of both
 * accounts, so MakeFriends and the pair of Unfriend calls change both sides together. Partners are
 * stored as car ids and looked up among the friends' cars each time they are used.
 */
#include "standin/world/Friends.h"

#include "standin/world/Accounts.h"
#include "standin/world/Cars.h"
#include "standin/world/Command.h"
#include "standin/world/Stores.h"

namespace standin {
namespace {

// The limit holds for both sides: with eleven friends on either account, AddFriendship refuses the
// twelfth.
constexpr size_t maxFriends = 11;
constexpr size_t maxPartners = 10;

// The id is derived from the account's number, so it is the same each time and is not stored in
// the account.
QString ExchangeIdOf(const Call& call, const Account& account) {
    return Derive(call.options, "exchange" + QString::number(account.id));
}

/// The other player whose exchange id is in "uuid".
Account& PlayerOfCode(const Call& call) {
    // An exchange id is not turned back into an account number. It is derived again for each
    // account until one matches the text sent.
    const auto exchangeId = [&](const Account& account) { return ExchangeIdOf(call, account); };
    Account* player = FindBy(call.state.accounts, exchangeId, call.Text("uuid"));
    if (!player) throw Refusal{Error::NotFound, {"このQRコードは使用できません。", "This QR code cannot be used."}};
    if (player->id == call.accountId)
        throw Refusal{Error::BadRequest, {"これは自分のQRコードです。", "This is your own QR code."}};
    return *player;
}

// Gives null when the car is gone or its owner is no longer a friend. Callers rely on this to tell
// partner ids that no longer count.
const Car* FindFriendsCar(const Call& call, int carId) {
    for (const Account& account : call.state.accounts) {
        if (!IsFriend(call.Me(), account)) continue;
        if (const Car* car = FindBy(account.card.cars, &Car::id, carId)) return car;
    }
    return nullptr;
}

Json DescribePlayer(const Call& call, const Account& player) {
    return {{"name", player.name},
            {"status", VisitStatus(call, player)},
            {"last_played_at", call.Time(player.card.lastPlayedAt)}};
}

Json GetFriendList(Call& call) {
    Json friendships = Json::array();
    for (const int id : call.Me().friendIds) {
        const Account* other = FindBy(call.state.accounts, &Account::id, id);
        // An id without an account is passed over, so the list can be shorter than friendIds.
        if (!other) continue;
        // A store the sender may not see is replaced by a default Store, so both store members are
        // still present in the answer.
        const Store store = MaySeeStore(call.Me(), *other) ? StoreNumbered(other->card.store) : Store{};
        friendships.push_back(
            Json{{"id", id}, {"icon_id", other->icon}, {"store_id", store.id}, {"store_name", call.Say(store.name)}} |
            DescribePlayer(call, *other) | DescribeCurrentCar(call, *other));
    }
    return {{"friendships", friendships}};
}

Json GetFriendExchangeId(Call& call) {
    return {{"uuid", ExchangeIdOf(call, call.Me())}};
}

Json GetFriendReadInCode(Call& call) {
    const Account& player = PlayerOfCode(call);
    // The icon goes out as text here, while GetFriendList sends the plain value.
    return Json{{"friend_id", player.id}, {"icon_id", QString::number(player.icon)}} | DescribePlayer(call, player);
}

Json AddFriendship(Call& call) {
    Account& other = PlayerOfCode(call);
    if (IsFriend(call.Me(), other))
        throw Refusal{Error::BadRequest, {"すでにフレンドです。", "You are already friends."}};
    // Both limits are tested before MakeFriends, so a refusal leaves both accounts as they were.
    if (call.Me().friendIds.size() >= maxFriends)
        throw Refusal{Error::MyFriendsFull, {"フレンドの数が上限に達しています。", "Your friend list is full."}};
    if (other.friendIds.size() >= maxFriends)
        throw Refusal{Error::TheirFriendsFull,
                      {"相手のフレンドの数が上限に達しています。", "This player's friend list is full."}};
    MakeFriends(call.Me(), other);
    return Done();
}

// Clears one direction only: the other's id, and those partners of this account that are the
// other's cars. DeleteFriendship calls it once for each side.
void Unfriend(Account& account, const Account& other) {
    std::erase(account.friendIds, other.id);
    for (const Car& car : other.card.cars) std::erase(account.card.partnerCarIds, car.id);
}

Json DeleteFriendship(Call& call) {
    Account& other = MyFriend(call);
    Unfriend(call.Me(), other);
    Unfriend(other, call.Me());
    return Done();
}

Json GetAvatarBattlePartnerList(Call& call) {
    Json cars = Json::array();
    for (const int id : call.Me().card.partnerCarIds) {
        // The list itself is not changed here. Ids whose car can no longer be found are just left
        // out of the answer.
        if (const Car* car = FindFriendsCar(call, id))
            cars.push_back(Json{{"id", id}, {"car_id", id}} | DescribeCar(call, *car));
    }
    return {{"avatar_battle_cars", cars}};
}

Json AddAvatarBattlePartner(Call& call) {
    auto& partners = call.MyCard().partnerCarIds;
    const int id = call.Integer("car_id");
    // Stale partners go first, so that they do not count towards the limit: with ten stored and
    // one of them stale, there is room for a new one. This clearing stays even if the command is
    // then refused.
    std::erase_if(partners, [&](int partner) { return !FindFriendsCar(call, partner); });

    if (!FindFriendsCar(call, id))
        throw Refusal{Error::NotFound, {"フレンドの車が見つかりません。", "No friend has this car."}};
    if (Contains(partners, id))
        throw Refusal{Error::BadRequest, {"この車はすでに登録されています。", "This car is already a partner."}};
    if (partners.size() >= maxPartners)
        throw Refusal{Error::BadRequest, {"これ以上登録できません。", "You cannot have more partners."}};
    partners.push_back(id);
    return Done();
}

Json DeleteAvatarBattlePartner(Call& call) {
    // std::erase gives the number of entries removed, so zero means the car was not a partner. The
    // car itself is not looked up, and a stale partner can be removed as well.
    if (std::erase(call.MyCard().partnerCarIds, call.Integer("car_id")) == 0)
        throw Refusal{Error::NotFound, {"この車は登録されていません。", "This car is not a partner."}};
    return Done();
}

}  // namespace

Account& MyFriend(const Call& call) {
    Account* other = FindBy(call.state.accounts, &Account::id, call.Integer("friend_id"));
    if (other && IsFriend(call.Me(), *other)) return *other;
    throw Refusal{Error::NotFound, {"フレンドが見つかりません。", "The friend was not found."}};
}

bool IsFriend(const Account& account, const Account& other) {
    // Looks at one side only, which is enough as long as both lists are changed together.
    return Contains(account.friendIds, other.id);
}

// Does not look for an existing entry. Callers test IsFriend first, or the ids would be stored
// twice.
void MakeFriends(Account& one, Account& other) {
    one.friendIds.push_back(other.id);
    other.friendIds.push_back(one.id);
}

// Players may see their own store whatever their setting. For FriendOnly it is the player's friend
// list that decides, not the viewer's.
bool MaySeeStore(const Account& viewer, const Account& player) {
    return viewer.id == player.id || player.visibility == Visibility::Public ||
           (player.visibility == Visibility::FriendOnly && IsFriend(player, viewer));
}

Commands FriendCommands() {
    return {
        {"GetFriendList", Kind::Session, {}, GetFriendList},
        {"GetFriendExchangeId", Kind::Session, {}, GetFriendExchangeId},
        {"GetFriendReadInCode", Kind::Session, {Text("uuid")}, GetFriendReadInCode},
        {"AddFriendship", Kind::Update, {Text("uuid")}, AddFriendship},
        {"DeleteFriendship", Kind::Update, {Integer("friend_id")}, DeleteFriendship},
        {"GetAvatarBattlePartnerList", Kind::Session, {}, GetAvatarBattlePartnerList},
        {"AddAvatarBattlePartner", Kind::Update, {Integer("car_id")}, AddAvatarBattlePartner},
        {"DeleteAvatarBattlePartner", Kind::Update, {Integer("car_id")}, DeleteAvatarBattlePartner},
    };
}

}  // namespace standin
