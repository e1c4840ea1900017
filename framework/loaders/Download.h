#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/engine/Routine.h"

namespace velmor {

/// How often a failed download of a picture or a bundle is tried again, and after what pause.
inline constexpr int MaxRetryCount = 3;
inline constexpr double RetryDelaySeconds = 3;

/// One attempt to fetch `url`. A failure is logged and gives none.
Task<std::optional<QByteArray>> Download(QString url);

}  // namespace velmor
