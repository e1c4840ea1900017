#pragma once

#include <optional>

#include "platform/core/LatLng.h"
#include "platform/device/Device.h"
#include "platform/device/LocationInfo.h"

namespace velmor {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

/// The phone's position source.
class LocationService : public Device<LocationService> {
public:
    /// The fixed position when there is one, else the system's source.
    static std::unique_ptr<LocationService> MakeDesktop();

    /// The position that stands in for the system's in this run. Set it before the service is first used.
    static void SetFixedPosition(std::optional<LatLng> position);
    static std::optional<LatLng> FixedPosition();

    virtual bool IsEnabledByUser() const = 0;
    /// Running from the first fix on.
    virtual LocationServiceStatus Status() const = 0;
    /// Meaningful while the service runs.
    virtual LocationInfo LastData() const = 0;

    /// Changes nothing while the service initialises or runs.
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace velmor
