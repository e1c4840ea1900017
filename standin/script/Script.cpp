/*
 * Decides what the rules make of each request and holds back those that are delayed or stalled.
 * `Admit` picks the rules and uses up their counts under the lock, then waits with the lock free
 * for most of the time, so that `Release` and other requests can get in. `Release` ends a stall by
 * taking its target out of the waiting holds.
 */
#include "standin/script/Script.h"

namespace standin {
namespace {

/// A clock that a test steps by hand wakes nobody, so a held request looks at it this often.
constexpr std::chrono::milliseconds HoldPollInterval{1};

// Compares targets as they were worded, not by what they match: releasing "/asset" leaves a rule
// for "/asset/" in force.
bool Covers(const QString& target, const QString& other) {
    return target.isEmpty() || target == other;
}

// The steps are opaque functions, so the way to learn whether a rule stalls is to run them on a
// scratch deviation.
bool Stalls(const Rule::Definition& rule) {
    TransferDeviation deviation;
    for (const auto& step : rule.transferSteps) step(deviation);
    return !deviation.stalledBy.empty();
}

}  // namespace

void Script::Add(Rule::Definition rule) {
    const std::scoped_lock lock(mutex);
    rules.push_back(std::move(rule));
}

void Script::Forget(const QString& target) {
    const std::scoped_lock lock(mutex);
    std::erase_if(rules, [&](const Rule::Definition& rule) { return Covers(target, rule.target); });
}

std::optional<Deviation> Script::Admit(const ReceivedRequest& request, const Connection& connection) {
    std::unique_lock lock(mutex);
    Deviation deviation = Decide(request);
    const TransferDeviation& transfer = deviation.transfer;
    if (transfer.delaySeconds <= 0 && transfer.stalledBy.empty()) return deviation;

    // A list keeps this iterator valid while other threads add and remove their own holds. The
    // connection outlives the hold, since the caller waits here. A delay of 0.25 seconds becomes
    // 250 milliseconds.
    const auto hold = holds.insert(
        holds.end(), {&connection, now().addMSecs(qRound64(transfer.delaySeconds * 1000)), transfer.stalledBy});
    while (IsHeld(*hold)) {
        lock.unlock();
        connection.IsGone(HoldPollInterval);
        lock.lock();
    }
    holds.erase(hold);
    // The hold also ends when the client leaves, so this tells that case from a release. The rules
    // remain used up either way.
    if (connection.IsGone()) return std::nullopt;
    return deviation;
}

void Script::Release(const QString& target) {
    const std::scoped_lock lock(mutex);
    // Forgets the whole rule, including any steps of it that do not stall.
    std::erase_if(rules, [&](const Rule::Definition& rule) { return Covers(target, rule.target) && Stalls(rule); });
    for (Hold& hold : holds) std::erase_if(hold.stalledBy, [&](const QString& by) { return Covers(target, by); });
}

int Script::HeldCount() const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(holds, [this](const Hold& hold) { return IsHeld(hold); }));
}

// Gives pointers into `rules`, so the caller must hold the lock until it is done with them.
// Standing rules come first and limited ones last, which lets a limited rule win where both set
// the same thing.
std::vector<const Rule::Definition*> Script::UseRules(const ReceivedRequest& request) {
    std::vector<const Rule::Definition*> standing;
    std::vector<const Rule::Definition*> passing;
    QStringList targetsThatHadTheirTurn;
    for (Rule::Definition& rule : rules) {
        if (!request.Matches(rule.target)) continue;
        if (rule.toSkip) {
            // Every matching request counts down. With `Nth(2)` the first sees 1, the second sees
            // 0 and gets the rule, and later ones see negative numbers.
            if ((*rule.toSkip)-- == 0) passing.push_back(&rule);
        } else if (!rule.usesLeft) {
            standing.push_back(&rule);
        } else if (*rule.usesLeft > 0 && !targetsThatHadTheirTurn.contains(rule.target)) {
            // One limited rule per target is used for each request. Of two `Once` rules for the
            // same target, the first request takes the first and the next request the second.
            --*rule.usesLeft;
            targetsThatHadTheirTurn << rule.target;
            passing.push_back(&rule);
        }
    }
    standing.insert(standing.end(), passing.begin(), passing.end());
    return standing;
}

Deviation Script::Decide(const ReceivedRequest& request) {
    const QStringList names = request.CommandNames();
    Deviation deviation{.lines = std::vector<LineDeviation>(names.size())};
    for (const Rule::Definition* rule : UseRules(request)) {
        for (const auto& step : rule->transferSteps) step(deviation.transfer);
        // A rule for a command changes only the lines of that name; one for an address, or for
        // everything, changes every line of the batch.
        const bool isForOneCommand = names.contains(rule->target);
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (isForOneCommand && names[i] != rule->target) continue;
            for (const auto& step : rule->lineSteps) step(deviation.lines[i]);
        }
    }
    return deviation;
}

bool Script::IsHeld(const Hold& hold) const {
    // Delay and stall run side by side: a delay of 2 seconds with a stall released after 5 holds
    // the request for 5.
    return (!hold.stalledBy.empty() || now() < hold.until) && !hold.connection->IsGone();
}

}  // namespace standin
