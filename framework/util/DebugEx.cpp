/*
 * Logs a message behind the current time of day.
 */
#include "framework/util/DebugEx.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace velmor {

void DebugEx::Log(const QString& message) {
    // Read once, so that hour, minute and second belong to the same instant.
    const QTime now = Clock::Now().time();
    velmor::Log::Info("{0:D}:{1:D2}:{2:D2} {3}", now.hour(), now.minute(), now.second(), message);
}

}  // namespace velmor
