/*
 * Answers the commands about accounts, sessions, cards and profiles, and does the work behind the
 * maker's account pages. AccountCommands ties command names to their parameters and handlers. A
 * new player calls GetNonce, then SignUp; a known one calls Login, and both ways end in
 * OpenSession. The pages are reached with tokens: one from GetHlidRegistrationToken lets
 * LinkMakerAccount tie a mail to the account, and one from GetAccountHandoverToken lets
 * RestoreAccount add a new unique id to an account found by its mail. The `mail` field is what
 * joins an account to its maker account, and it is empty while there is no link.
 */
#include "standin/world/Accounts.h"

#include <QCryptographicHash>

#include "standin/world/Cars.h"
#include "standin/world/Command.h"
#include "standin/world/Seed.h"
#include "standin/world/Stores.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

// The position of a name here is its index in `Account::push`, so reordering the list would swap
// the players' settings.
constexpr std::array pushSwitches{"push_ghost_competition_enabled", "push_vs_oversea_avatar_enabled",
                                  "push_tamvale_enabled", "push_campaign_enabled", "push_event_enabled"};

/// Sessions, nonces and page tokens are never closed by the app, so only the latest are kept.
template <typename List, typename Item>
void Remember(List& list, Item item) {
    // The 65th item pushes out the oldest, so a nonce or page token is forgotten once 64 newer
    // ones of its kind have been added.
    constexpr int kept = 64;
    list.push_back(std::move(item));
    if (std::ssize(list) > kept) list.erase(list.begin());
}

// The mail is part of the label, so one password gives different hashes for different mails. The
// hash also depends on the world's secret: with another secret, stored hashes no longer match.
QString HashPassword(const WorldOptions& options, const QString& mail, const QString& password) {
    return Derive(options, "password\n" + mail + "\n" + password);
}

QString CheckedName(const Call& call) {
    if (IsAcceptableName(call.Text("name"))) return call.Text("name");
    throw Refusal{Error::InappropriateCharacters,
                  {"この名前は使用できません。全角5文字以内で入力してください。",
                   "This name cannot be used. Enter up to five full-width characters."}};
}

// The key is not stored in the session. KeyOfSession can work it out again from the session's id
// and the world's secret.
Json OpenSession(Call& call, int accountId) {
    const Session session{call.NewSecret("session"), accountId, call.NewSecret("token")};
    Remember(call.state.sessions, session);
    return {{"session_id", session.id},
            {"token", session.token},
            {"key", KeyOfSession(call.options, session.id).toBase64().toStdString()}};
}

// An account may have several unique ids, since RestoreAccount adds to them, and each of them logs
// in to it.
Json Login(Call& call) {
    const Account* account = FindAccount(call.state, call.Text("unique_id"));
    if (!account) throw Refusal{Error::Unauthorized, {"ユーザーが見つかりません。", "The player was not found."}};
    return OpenSession(call, account->id);
}

Json GetNonce(Call& call) {
    Remember(call.state.nonces, call.NewSecret("nonce"));
    // Remember erases at the front, so the last item is the nonce just added.
    return {{"nonce", call.state.nonces.back()}};
}

Json SignUp(Call& call) {
    const QString nonce = call.Text("nonce");
    // The app signs and sends whatever nonce it got, also none; a nonce that was never given out is the app's fault.
    if (nonce.isEmpty())
        throw Refusal{Error::Unauthorized, {"登録を確認できませんでした。", "The sign-up could not be verified."}};
    // Removing the nonce while looking it up makes it count for one sign-up only.
    if (!call.state.nonces.removeOne(nonce)) throw Violation("unknown or used nonce");
    const QString signedText = "nonce=" + nonce + "&secret=" + call.options.nonceSecret;
    // toHex writes lower-case digits, so a signature in upper case does not match.
    if (call.Text("signature").toUtf8() !=
        QCryptographicHash::hash(signedText.toUtf8(), QCryptographicHash::Sha512).toHex())
        throw Violation("wrong signature");

    Account account;
    account.id = call.state.NewId();
    // A name that is not acceptable raises a Refusal after the nonce was removed. As a Refusal
    // undoes the command's changes, the app can try another name with the same nonce.
    account.name = CheckedName(call);
    // NewSecret draws on the same counter as NewId, so the ids of successive accounts are not
    // consecutive.
    account.uniqueIds << call.NewSecret("player");
    call.state.accounts.push_back(account);
    // Both codes are the account's id padded with zeros: id 42 gives VM00000042 and KT0000000042.
    return OpenSession(call, account.id) | Json{{"unique_id", account.uniqueIds[0]},
                                                {"inquiry_code", QString::asprintf("VM%08d", account.id)},
                                                {"ktid", QString::asprintf("KT%010d", account.id)}};
}

// Needs no session, so the token names no account (0) but carries a new unique id. That id logs in
// to nothing until RestoreAccount adds it to an account.
Json GetAccountHandoverToken(Call& call) {
    const PageToken handover{call.NewSecret("page"), 0, call.NewSecret("player")};
    Remember(call.state.pageTokens, handover);
    return {{"unique_id", handover.uniqueId}, {"token", handover.token}};
}

Json GetHlidRegistrationToken(Call& call) {
    // The empty unique id marks this as a token for linking; RestoreAccount turns it down.
    const PageToken link{call.NewSecret("page"), call.accountId, {}};
    Remember(call.state.pageTokens, link);
    return {{"token", link.token}};
}

// AddMakerAccount admits no empty mail, so the empty mail of an unlinked player matches none of
// the accounts it made.
MakerAccount& MyMakerAccount(const Call& call) {
    if (auto* maker = FindBy(call.state.makerAccounts, &MakerAccount::mail, call.Me().mail)) return *maker;
    throw Refusal{Error::NoMakerAccount, {"Harrowlinde IDと連携されていません。", "No Harrowlinde ID is linked."}};
}

Json GetRegisteredHlCards(Call& call) {
    return {{"hl_cards", ListOf(MyMakerAccount(call).accessCodes,
                                [](const QString& code) { return Json{{"access_code", code}}; })}};
}

// Gives the player the card with this code. The link to a maker account is checked first, then
// that the player has no card yet; only then is the code looked up.
Json RegisterArCard(Call& call) {
    const QString code = call.Text("access_code");
    MakerAccount& maker = MyMakerAccount(call);
    if (call.Me().HasCard())
        throw Refusal{Error::AnotherCardRegistered,
                      {"すでにカードが登録されています。", "A card is already registered."}};

    auto& cards = call.state.unregisteredCards;
    // Released cards wait here with their play data, so this search has to come before the one for
    // the spare code: a spare card that was played and released keeps its cars.
    if (const auto card = std::ranges::find(cards, code, &Card::accessCode); card != cards.end()) {
        // The card is copied before the erase, which invalidates `card`.
        call.Me().card = *card;
        cards.erase(card);
    } else if (code == World::SpareAccessCode) {
        // Reached only when no released card has the spare code, so the player starts with a fresh
        // card.
        call.Me().card = MakeStarterCard(call.state, code);
    } else if (FindBy(call.state.accounts, [](const Account& each) { return each.card.accessCode; }, code)) {
        throw Refusal{Error::CardTaken,
                      {"このカードは他のユーザーが登録しています。", "Another player has registered this card."}};
    } else {
        throw Refusal{Error::BlankCard, {"このカードにはプレイデータがありません。", "This card holds no play data."}};
    }
    // ReleaseArCard leaves the code in the maker account's list, so it may already be there when a
    // card is registered again.
    if (!maker.accessCodes.contains(code)) maker.accessCodes << code;
    return Done();
}

Json ReleaseArCard(Call& call) {
    // The player is left with an empty card. MyCard refuses the command when there is none, so no
    // blank card gets into the list. RegisterArCard can then give the card to this or another
    // player.
    call.state.unregisteredCards.push_back(std::exchange(call.MyCard(), {}));
    return Done();
}

// Also answers for a player without a card: the card's fields then hold their defaults and
// DescribeCurrentCar falls back to an empty car.
Json GetUserStatus(Call& call) {
    Account& me = call.Me();
    const Store store = StoreNumbered(me.card.store);
    Json status{{"id", me.id},
                {"is_hlid_related", !me.mail.isEmpty()},
                {"related_zeltag_access_code", me.card.accessCode},
                {"mile", me.miles},
                {"event_mile", me.eventMiles},
                {"name", me.name},
                {"icon_id", me.icon},
                {"play_status", VisitStatus(call, me)},
                {"last_played_at", call.Time(me.card.lastPlayedAt)},
                {"play_store_id", store.id},
                {"play_store_name", call.Say(store.name)},
                {"last_played_store_open_range", me.visibility},
                {"car_tickets_num", me.Tickets(TicketType::Create600Power).atArcade},
                {"birthday", me.birthday},
                {"is_questionnaire_visited", me.questionnaireVisited}};
    for (size_t i = 0; i < pushSwitches.size(); ++i) status[pushSwitches[i]] = me.push[i];
    return status | DescribeCurrentCar(call, me);
}

// Changes only what the request names; absent parameters leave their fields as they are.
Json EditUser(Call& call) {
    Account& me = call.Me();
    if (call.Has("name")) me.name = CheckedName(call);
    if (call.Has("birthday")) me.birthday = call.Text("birthday");
    if (call.Has("icon_id")) {
        me.icon = call.Integer("icon_id");
        // Icon 0 is accepted without a row in the table.
        if (me.icon != 0 && !FindBy(Tables::Shipped().icons, &Tables::Row::id, me.icon))
            throw Violation("unknown icon");
    }
    if (call.Has("last_played_store_open_range")) {
        me.visibility = static_cast<Visibility>(call.Integer("last_played_store_open_range"));
        // The cast checks nothing, so the range is tested here. This relies on Private being the
        // lowest value and Public the highest.
        if (me.visibility < Visibility::Private || me.visibility > Visibility::Public)
            throw Violation("unknown visibility");
    }
    for (size_t i = 0; i < pushSwitches.size(); ++i) {
        if (call.Has(pushSwitches[i])) me.push[i] = call.Flag(pushSwitches[i]);
    }
    if (call.Has("is_questionnaire_visited")) me.questionnaireVisited = call.Flag("is_questionnaire_visited");
    return Done();
}

Json RegisterDeviceCode(Call&) {
    return Done();
}

Json GetLock(Call& call) {
    // Nothing is stored: the answer is the current time plus the duration, so 30 asked for at 1000
    // gives 1030.
    return {{"lock_until", call.now + call.Integer("duration")}};
}

Json GetSingleSignOnCode(Call& call) {
    return {{"sso_code", call.NewSecret("sso")}};
}

// Adds the fields as they are, not as Optional. The handlers of Login and SignUp do not read them.
std::vector<Parameter> WithDeviceFields(std::vector<Parameter> parameters) {
    for (const char* name : {"device_token", "device_info", "os_version", "device_type", "app_version", "platform"})
        parameters.push_back(Text(name));
    return parameters;
}

// Erasing invalidates pointers into the list, so callers must be done with the token they found.
// `token` must not refer to an item of the list either.
void UseUp(State& state, const QString& token) {
    std::erase_if(state.pageTokens, [&](const PageToken& each) { return each.token == token; });
}

}  // namespace

Account* FindAccount(State& state, const QString& uniqueId) {
    // The projection yields whether the account has the id, and FindBy looks for the first `true`.
    // The result is null when there is none.
    return FindBy(state.accounts, [&](const Account& each) { return each.uniqueIds.contains(uniqueId); }, true);
}

QByteArray KeyOfSession(const WorldOptions& options, const QString& sessionId) {
    // Derive gives 32 hexadecimal digits, which make a key of 16 bytes.
    return QByteArray::fromHex(Derive(options, "key" + sessionId).toLatin1());
}

bool IsAcceptableName(const QString& name) {
    // size() counts UTF-16 units, so a character outside the Basic Multilingual Plane takes two of
    // the five places.
    return !name.isEmpty() && name.size() <= 5 &&
           std::ranges::none_of(name, [](QChar c) { return c.unicode() < 0x80; });
}

int VisitStatus(const Call& call, const Account& account) {
    const qint64 playedAt = call.Time(account.card.lastPlayedAt);
    if (playedAt == 0) return -1;
    // Exactly 30 minutes still counts as 0, while exactly twelve hours already counts as 2.
    if (call.now - playedAt <= 30 * minute) return 0;
    return call.now - playedAt < 12 * hour ? 1 : 2;
}

Json DescribeCurrentCar(const Call& call, const Account& account) {
    const Car none{.visualModel = 0, .level = 0, .prefecture = 0};
    // The first car of the list is the one last played.
    const Car& car = account.card.cars.empty() ? none : account.card.cars.front();
    return Json{{"region_id", car.prefecture}, {"car_id", car.id}} | DescribeLooks(call, car);
}

PageResult AddMakerAccount(State& state, const WorldOptions& options, const QString& mail, const QString& password) {
    // An empty mail must stay out of the list: it would match the accounts that have no link.
    if (mail.isEmpty() || password.isEmpty()) return PageResult::WrongLogin;
    if (FindBy(state.makerAccounts, &MakerAccount::mail, mail)) return PageResult::MailTaken;
    state.makerAccounts.push_back({mail, HashPassword(options, mail, password), {}});
    return PageResult::Done;
}

PageResult CheckPassword(const State& state, const WorldOptions& options, const QString& mail,
                         const QString& password) {
    const MakerAccount* maker = FindBy(state.makerAccounts, &MakerAccount::mail, mail);
    // An unknown mail and a wrong password get the same result.
    if (!maker || password.isEmpty()) return PageResult::WrongLogin;
    const bool matches = maker->passwordHash.isEmpty() || maker->passwordHash == HashPassword(options, mail, password);
    return matches ? PageResult::Done : PageResult::WrongLogin;
}

// The token is used up only on success, so after WrongLogin or LinkedElsewhere the player can go
// on with the same one.
PageResult LinkMakerAccount(State& state, const QString& token, const QString& mail) {
    const PageToken* link = FindBy(state.pageTokens, &PageToken::token, token);
    Account* account = link ? FindBy(state.accounts, &Account::id, link->accountId) : nullptr;
    if (!account) return PageResult::UnknownToken;
    if (!FindBy(state.makerAccounts, &MakerAccount::mail, mail)) return PageResult::WrongLogin;
    // The account's own mail is no conflict, so linking it again succeeds.
    if (const Account* holder = FindBy(state.accounts, &Account::mail, mail); holder && holder != account)
        return PageResult::LinkedElsewhere;

    account->mail = mail;
    UseUp(state, token);
    return PageResult::Done;
}

PageResult RestoreAccount(State& state, const QString& token, const QString& mail) {
    const PageToken* handover = FindBy(state.pageTokens, &PageToken::token, token);
    if (!handover || handover->uniqueId.isEmpty()) return PageResult::UnknownToken;
    // Accounts without a link have an empty mail, so searching for one would restore some
    // unrelated player.
    Account* account = mail.isEmpty() ? nullptr : FindBy(state.accounts, &Account::mail, mail);
    if (!account) return PageResult::NothingToRestore;

    // This has to precede UseUp, which erases the item `handover` points to. Earlier unique ids
    // stay in the list and keep working.
    account->uniqueIds << handover->uniqueId;
    UseUp(state, token);
    return PageResult::Done;
}

Commands AccountCommands() {
    std::vector<Parameter> edits{Optional(Text("name")), Optional(Text("birthday")), Optional(Integer("icon_id")),
                                 Optional(Integer("last_played_store_open_range")),
                                 Optional(Flag("is_questionnaire_visited"))};
    for (const char* name : pushSwitches) edits.push_back(Optional(Flag(name)));

    // The handlers of Plain commands use neither Me() nor the account id; those that need the
    // sender are listed with another kind.
    return {
        {"Login", Kind::Plain, WithDeviceFields({Text("unique_id")}), Login},
        {"SignUp", Kind::Plain, WithDeviceFields({Text("name"), Text("nonce"), Text("signature")}), SignUp},
        {"GetNonce", Kind::Plain, {}, GetNonce},
        {"GetAccountHandoverToken", Kind::Plain, {}, GetAccountHandoverToken},
        {"GetHlidRegistrationToken", Kind::Session, {}, GetHlidRegistrationToken},
        {"GetRegisteredHlCards", Kind::Session, {}, GetRegisteredHlCards},
        {"RegisterArCard", Kind::Session, {Text("access_code")}, RegisterArCard},
        {"ReleaseArCard", Kind::Session, {}, ReleaseArCard},
        {"GetUserStatus", Kind::Session, {}, GetUserStatus},
        {"EditUser", Kind::Update, edits, EditUser},
        {"RegisterDeviceCode", Kind::Session, {Text("device_code")}, RegisterDeviceCode},
        {"GetLock", Kind::Update, {Integer("duration")}, GetLock},
        {"GetSingleSignOnCode", Kind::Session, {}, GetSingleSignOnCode},
    };
}

}  // namespace standin
