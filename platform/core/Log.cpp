/*
 * Hands each message to the sink when one is set, and otherwise prints it to standard error.
 */
#include "platform/core/Log.h"

#include <array>
#include <cstdio>

namespace velmor::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Write(Level level, const QString& message) {
    if (CurrentSink()) return CurrentSink()(level, message);

    // Indexed by Level, so the order must follow the enumeration.
    constexpr std::array prefixes{"", "warning: ", "error: ", "defect: "};
    std::fprintf(stderr, "%s%s\n", prefixes[static_cast<size_t>(level)], qUtf8Printable(message));
}

}  // namespace velmor::Log
