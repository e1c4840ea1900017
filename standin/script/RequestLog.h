#pragma once

#include <deque>
#include <mutex>

#include "standin/script/ReceivedRequest.h"

namespace standin {

/// The latest requests, and how any have broken the protocol. Safe to use from any thread.
class RequestLog {
public:
    void Add(const ReceivedRequest& request);
    std::vector<ReceivedRequest> Requests(const QString& target) const;
    int Count(const QString& target) const;
    void Clear();

    void AddViolation(const QString& what);
    QStringList TakeViolations();

private:
    mutable std::mutex mutex;
    std::deque<ReceivedRequest> requests;
    QStringList violations;
};

}  // namespace standin
