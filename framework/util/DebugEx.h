#pragma once

#include <QString>

namespace velmor::DebugEx {

/// Logs `message` after the phone's time of day.
void Log(const QString& message);

}  // namespace velmor::DebugEx
