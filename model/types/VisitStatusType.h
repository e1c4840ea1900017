#pragma once

namespace velmor {

/// How long ago somebody last played.
enum class VisitStatusType { Unknown = -1, Within30Min, LessThan12HoursAgo, MoreThan12HoursAgo };

}  // namespace velmor
