#pragma once

#include <algorithm>

#include "platform/core/Clock.h"

namespace velmor {

/// A wait between attempts that doubles with each failure in a row.
class RetryTimer {
public:
    static constexpr float RetryIntervalDefault = 2;
    static constexpr float RetryIntervalMax = 300;

    bool Retrying() const { return retrying; }

    void Start() {
        retryWaitTime = 0;
        if (retrying) retryInterval = std::min(retryInterval * 2, RetryIntervalMax);
        retrying = true;
    }

    /// Counts the frame's time, so ask once a frame.
    bool CanRetry() {
        retryWaitTime += Clock::DeltaTime();
        return retryWaitTime >= retryInterval;
    }

    void Stop() {
        retrying = false;
        Reset();
    }

    void Reset() {
        retryInterval = RetryIntervalDefault;
        retryWaitTime = 0;
    }

private:
    float retryInterval = RetryIntervalDefault;
    float retryWaitTime = 0;
    bool retrying = false;
};

}  // namespace velmor
