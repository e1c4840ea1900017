#pragma once

#include "standin/world/Call.h"

namespace standin {

Account* FindAccount(State& state, const QString& uniqueId);
QByteArray KeyOfSession(const WorldOptions& options, const QString& sessionId);

/// Whether a player or a car may have this name: one to five full-width characters.
bool IsAcceptableName(const QString& name);

/// How recently the player has played: 0 within half an hour, 1 within twelve hours, 2 earlier, -1 never.
int VisitStatus(const Call& call, const Account& account);
/// The members that describe the car last played; zeros and empty texts without one.
Json DescribeCurrentCar(const Call& call, const Account& account);

// What the maker's account pages do. `World` states their contracts.
PageResult AddMakerAccount(State& state, const WorldOptions& options, const QString& mail, const QString& password);
PageResult CheckPassword(const State& state, const WorldOptions& options, const QString& mail, const QString& password);
PageResult LinkMakerAccount(State& state, const QString& token, const QString& mail);
PageResult RestoreAccount(State& state, const QString& token, const QString& mail);

}  // namespace standin
