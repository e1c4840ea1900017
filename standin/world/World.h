#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "standin/world/Json.h"

namespace standin {

struct Account;
struct State;

struct WorldOptions {
    /// Where the world is kept between runs. Empty: in memory only.
    QString file;
    /// What every address in an answer begins with, without a closing slash: "http://127.0.0.1:4000".
    QString baseUrl;
    /// The secret of the sign-up signature. Ids, tokens and keys are derived from it too.
    QString nonceSecret;
    /// The language of news, titles and messages: English, or else Japanese.
    bool english = false;
    /// The server's clock in Unix seconds.
    std::function<qint64()> now;
};

/// What a request says about its sender.
struct Caller {
    QString sessionId;
};

/// The answer to one command.
struct Reply {
    int status = 200;
    int error = 0;
    QString message;
    /// The next update token. Only the answer to an update command has one.
    QString token;
    /// Null when the command failed.
    Json data;
    /// How the command broke the protocol. Empty for a command that was answered, or refused by the game's rules.
    QString violation;

    /// The answer line, stamped with the server time `now`.
    Json ToLine(qint64 now) const;
};

/// The accounts of the debug start.
enum class Preset { Veteran, Rookie };

/// How a visit to an account page ended.
enum class PageResult { Done, UnknownToken, WrongLogin, MailTaken, LinkedElsewhere, NothingToRestore };

/// The game's server without its transport: accounts, sessions, and the answer to every command. Thread-safe.
class World {
public:
    /// Loads `options.file`, or makes a new world when there is none. An unreadable file is set aside as "<file>.bad".
    explicit World(WorldOptions options);
    ~World();

    /// Answers one element of a batch's "commands". Whatever it changes is saved before it returns.
    Reply Execute(const Json& command, const Caller& caller);

    /// The key that answers of this session are encrypted with; none for an unknown session.
    std::optional<QByteArray> SessionKey(const QString& sessionId) const;

    /// The unique id that logs in to a preset account.
    QString UniqueId(Preset preset) const;

    /// Makes a maker account, as its sign-up page does.
    PageResult CreateMakerAccount(const QString& mail, const QString& password);
    /// Checks what was typed into the login page. A preset's maker account takes any password that is not empty.
    PageResult CheckMakerAccount(const QString& mail, const QString& password) const;
    /// Links the maker account to the player who asked for `token` with "GetHlidRegistrationToken".
    PageResult Link(const QString& token, const QString& mail);
    /// Binds the unique id that came with `token` from "GetAccountHandoverToken" to the maker account's player.
    PageResult HandOver(const QString& token, const QString& mail);

    /// Reads or changes the whole state (see State.h), and saves it.
    void Edit(const std::function<void(State&)>& edit);
    /// The same for the account that `uniqueId` logs in to. Raises `std::out_of_range` when there is none.
    void Edit(const QString& uniqueId, const std::function<void(Account&)>& edit);
    /// A copy of that account.
    Account Read(const QString& uniqueId) const;

    static QStringList CommandNames();

    /// The maker accounts of the presets.
    static constexpr const char* VeteranMail = "veteran@example.com";
    static constexpr const char* RookieMail = "rookie@example.com";
    /// A maker account that is linked to nobody yet.
    static constexpr const char* SpareMail = "spare@example.com";
    static constexpr const char* VeteranAccessCode = "30007777000077770001";
    /// An arcade card with a few cars on it. It never runs out: everyone who registers it gets one of their own.
    static constexpr const char* SpareAccessCode = "30001111222233334444";
    /// The stores lie around this position.
    static constexpr double HomeLatitude = 35.68;
    static constexpr double HomeLongitude = 139.76;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace standin
