/*
 * Finds the library's entry function and wraps the raw pointer it returns, which the caller then
 * owns.
 */
#include "platform/device/PositionSource.h"

#include "platform/core/OpenedLibrary.h"

namespace velmor {

std::unique_ptr<PositionSource> PositionSource::Open(int updateMilliseconds, Listener listener) {
    using Entry = PositionSource* (*)(int, Listener);
    // The static keeps the result of one lookup, so after a failure later calls give null without
    // another try.
    static const auto open = reinterpret_cast<Entry>(
        OpenedLibrary::Resolve("velmor-location", "VelmorOpenPositionSource", "The position is not at hand"));
    return std::unique_ptr<PositionSource>(open ? open(updateMilliseconds, std::move(listener)) : nullptr);
}

}  // namespace velmor
