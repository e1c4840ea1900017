#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/engine/Routine.h"

namespace velmor {

/// How often a failed download of a picture or a bundle is tried again, and after what pause.
inline constexpr int MaxRetryCount = 3;
inline constexpr double RetryDelaySeconds = 3;

/// How one attempt ended.
struct Downloaded {
    /// None after a failure, which is logged.
    std::optional<QByteArray> body;
    /// The address is not one that can be fetched (another scheme, malformed), so no further attempt is worth it.
    bool isRefused = false;
};

/// One attempt to fetch `url`, which came from a server's records: http or https, to any host.
Task<Downloaded> Download(QString url);

}  // namespace velmor
