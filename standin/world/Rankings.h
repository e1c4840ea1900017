#pragma once

#include <optional>

#include "standin/world/Call.h"

namespace standin {

/// A car at its place in a ranking.
struct Entrant {
    int place = 0;
    Car car;
    bool isMine = false;
};

/// Places 1 to `size` of the ranking that `seed` stands for: rivals, but where one of the cars of `mine` stands.
std::vector<Entrant> Field(int seed, int size, const std::vector<Entrant>& mine);

/// The sender's best few ranked cars, at every third place of a ranking within a store.
std::vector<Entrant> MyCarsInStore(const Call& call, int firstPlace);

/// A value that starts near `best` and moves by about `step` with each place, never standing still.
int ValueAt(int seed, int place, int best, int step);

/// The members that all ranking rows share.
Json DescribeEntrant(const Call& call, int seed, const Entrant& entrant);

/// Each kind of event is held with the ids 1 to this. The last is running.
inline constexpr int runningEventId = 3;
/// The id in "competition_id". Refuses the command when there is no such event.
int RequestedEvent(const Call& call);
/// The midnight `days` after today's place in the running event, or after the same day of a past one.
qint64 EventDay(const Call& call, int eventId, int days);

struct TimeAttackRecord {
    int place = 0;
    int placeInModel = 0;
    int time = 0;
    qint64 date = 0;
};

/// What the ranking of a course says of one of the sender's cars; none when the car has not driven it.
std::optional<TimeAttackRecord> TimeAttackRecordOf(const Call& call, const Car& car, int course);

}  // namespace standin
