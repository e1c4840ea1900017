#pragma once

#include <functional>
#include <memory>

#include "platform/device/LocationInfo.h"

namespace velmor {

/// The system's source of position fixes. It lives in a library of its own, velmor-location, which is opened when the
/// position is first asked for: linked to the app, Qt's position library would be loaded and relocated at every start,
/// before the first frame. Only standard types and plain records cross between the two.
class PositionSource {
public:
    struct Listener {
        std::function<void(const LocationInfo&)> onFix;
        /// The system's error code, and whether it was only a fix that did not come in time.
        std::function<void(int error, bool isTimeout)> onError;
    };

    virtual ~PositionSource() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;

    /// The system's source, giving a fix every `updateMilliseconds`; null when the system has none, or when the library
    /// cannot be opened, which is a defect.
    static std::unique_ptr<PositionSource> Open(int updateMilliseconds, Listener listener);
};

}  // namespace velmor
