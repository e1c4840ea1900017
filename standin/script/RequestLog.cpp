/*
 * Keeps a bounded history of requests and a list of protocol violations, both behind one mutex.
 * Readers get copies or counts, so nothing they hold changes when another thread adds a request.
 */
#include "standin/script/RequestLog.h"

#include <utility>

namespace standin {
namespace {

/// Keeps a stand-in that runs for days from growing without end.
constexpr size_t MostRequestsKept = 20'000;

}  // namespace

void RequestLog::Add(const ReceivedRequest& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    // Each call adds one request, so dropping the oldest one is enough to keep the bound.
    if (requests.size() > MostRequestsKept) requests.pop_front();
}

std::vector<ReceivedRequest> RequestLog::Requests(const QString& target) const {
    const std::scoped_lock lock(mutex);
    std::vector<ReceivedRequest> found;
    for (const ReceivedRequest& request : requests)
        if (request.Matches(target)) found.push_back(request);
    return found;
}

int RequestLog::Count(const QString& target) const {
    const std::scoped_lock lock(mutex);
    // The driver asks for the total in every frame.
    if (target.isEmpty()) return static_cast<int>(requests.size());
    return static_cast<int>(
        std::ranges::count_if(requests, [&](const ReceivedRequest& request) { return request.Matches(target); }));
}

// Violations stay; only `TakeViolations` empties them.
void RequestLog::Clear() {
    const std::scoped_lock lock(mutex);
    requests.clear();
}

void RequestLog::AddViolation(const QString& what) {
    const std::scoped_lock lock(mutex);
    violations << what;
}

QStringList RequestLog::TakeViolations() {
    const std::scoped_lock lock(mutex);
    // Leaves an empty list behind under the same lock, so each violation is handed out once and
    // none is lost in between.
    return std::exchange(violations, {});
}

}  // namespace standin
