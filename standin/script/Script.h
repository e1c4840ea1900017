#pragma once

#include <list>
#include <mutex>

#include <QDateTime>

#include "standin/http/Connection.h"
#include "standin/script/ReceivedRequest.h"
#include "standin/script/Rule.h"

namespace standin {

/// The rules that a test has given, and the requests that they are holding back. Safe to use from any thread.
class Script {
public:
    explicit Script(std::function<QDateTime()> now) : now(std::move(now)) {}

    void Add(Rule::Definition rule);
    /// Forgets the rules for `target`, or all of them for the empty one.
    void Forget(const QString& target);

    /// Uses up the rules that apply to `request`, and waits out their delay or stall. Gives none when the client left.
    std::optional<Deviation> Admit(const ReceivedRequest& request, const Connection& connection);

    /// Lets the requests stalled by `target` go on and forgets the rules that would stall more; all for the empty one.
    void Release(const QString& target);
    /// How many requests are being held back while their client still waits.
    int HeldCount() const;

private:
    struct Hold {
        const Connection* connection;
        QDateTime until;
        std::vector<QString> stalledBy;
    };

    std::vector<const Rule::Definition*> UseRules(const ReceivedRequest& request);
    Deviation Decide(const ReceivedRequest& request);
    bool IsHeld(const Hold& hold) const;

    const std::function<QDateTime()> now;
    mutable std::mutex mutex;
    std::vector<Rule::Definition> rules;
    std::list<Hold> holds;
};

}  // namespace standin
