#pragma once

#include <functional>

#include "platform/core/Format.h"

/// The debug log. Messages take the placeholders of `Format`, and never carry a credential, key, token or access code.
namespace velmor::Log {

enum class Level {
    Info,
    Warning,
    Error,
    /// A mistake in the app itself, whatever the player or the server did: a missing id, text key or picture, a QML
    /// warning, an exception that nothing caught. The app carries on; a test fails.
    Defect,
};

using Sink = std::function<void(Level, const QString&)>;

/// Sends the log to `sink` in place of the standard error stream; an empty sink restores the stream.
void SetSink(Sink sink);

void Write(Level level, const QString& message);

template <class... Arguments>
void Info(const QString& pattern, const Arguments&... arguments) {
    Write(Level::Info, Format(pattern, arguments...));
}

template <class... Arguments>
void Warning(const QString& pattern, const Arguments&... arguments) {
    Write(Level::Warning, Format(pattern, arguments...));
}

template <class... Arguments>
void Error(const QString& pattern, const Arguments&... arguments) {
    Write(Level::Error, Format(pattern, arguments...));
}

template <class... Arguments>
void Defect(const QString& pattern, const Arguments&... arguments) {
    Write(Level::Defect, Format(pattern, arguments...));
}

}  // namespace velmor::Log
