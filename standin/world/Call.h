#pragma once

#include "standin/Addresses.h"
#include "standin/http/Violation.h"
#include "standin/world/State.h"
#include "standin/world/World.h"

namespace standin {

/// The "error" member of a refused command.
enum class Error {
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    MyFriendsFull = 1005,
    TheirFriendsFull = 1006,
    InappropriateCharacters = 1100,
    CardTaken = 1211,
    AnotherCardRegistered = 1212,
    BlankCard = 1213,
    NoCard = 1400,
    CarNameRefused = 1402,
    NoMakerAccount = 2001,
    ScratchItemNotFound = 3002,
};

/// Raised when the game's rules refuse a command. Whatever the command had changed is undone.
struct Refusal {
    Error error;
    Words message;
};

/// One command being answered: its parameters, its sender, the world and the time.
struct Call {
    const Json& request;
    State& state;
    const WorldOptions& options;
    qint64 now = 0;
    qint64 startedAt = 0;
    int accountId = 0;

    // Each reader raises a `Violation` for an absent parameter.
    bool Has(const char* name) const { return request.contains(name); }
    int Integer(const char* name) const;
    double Number(const char* name) const { return Member(name).get<double>(); }
    QString Text(const char* name) const { return Member(name).get<QString>(); }
    bool Flag(const char* name) const { return Member(name).get<bool>(); }
    const Json& Member(const char* name) const;

    Account& Me() const;
    /// The sender's card. Refuses the command when there is none.
    Card& MyCard() const;

    /// Unix seconds; 0 for a moment that was never set.
    qint64 Time(const Moment& moment) const { return moment.fromStart ? startedAt + moment.seconds : moment.seconds; }
    /// The midnight that began the server's day, which is Japan's, moved by `days`.
    qint64 Midnight(int days = 0) const;

    QString Say(const Words& words) const;
    /// The address of a picture of standin/art; empty for an empty path.
    QString PictureUrl(const QString& path) const;
    /// The address of a page below one of the `Addresses`.
    QString Url(const QString& path) const { return options.baseUrl + path; }
    /// A secret that has not been given out before.
    QString NewSecret(const char* purpose) const;
};

/// 32 hexadecimal digits that only someone who knows the world's secret can work out from `label`.
QString Derive(const WorldOptions& options, const QString& label);

/// An answer without members.
inline Json Done() {
    return Json::object();
}

/// The members of both objects.
inline Json operator|(Json left, const Json& right) {
    left.update(right);
    return left;
}

/// The list of what `describe` makes of each item.
template <typename Items, typename Describe>
Json ListOf(const Items& items, Describe describe) {
    Json list = Json::array();
    for (const auto& item : items) list.push_back(describe(item));
    return list;
}

}  // namespace standin
