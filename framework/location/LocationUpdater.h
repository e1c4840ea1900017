#pragma once

#include "platform/device/LocationService.h"
#include "platform/engine/SingletonBehavior.h"

namespace velmor {

/// Polls the location service every three seconds, across scene loads, for the maps to read.
class LocationUpdater : public SingletonBehavior<LocationUpdater> {
public:
    /// As last polled; both keep their values while polling is off. Neither makes an updater.
    static LocationServiceStatus Status();
    static LocationInfo Location();

    /// Switches the polling, and with it the service, on or off.
    bool isUpdateLocation = false;

private:
    void Awake() override { KeepAcrossSceneLoads(); }
    void Start() override { Run(KeepPolling()); }
    Routine KeepPolling();
    void Poll();

    LocationServiceStatus status = LocationServiceStatus::Stopped;
    LocationInfo location;
};

}  // namespace velmor
