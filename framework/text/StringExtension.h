#pragma once

#include <QStringList>

namespace velmor {

/// Turns each backslash followed by "n" into a line break.
QString ApplyLineFeed(QString text);

bool ContainsAny(const QString& text, const QStringList& values);

/// At most the first `units` UTF-16 units; one fewer where the cut would leave half a surrogate pair.
QString CutToLength(const QString& text, qsizetype units);

namespace StringExtensions {

/// A missing text counts as the empty one.
inline bool Equal(const QString& first, const QString& second) {
    return first == second;
}

}  // namespace StringExtensions

}  // namespace velmor
