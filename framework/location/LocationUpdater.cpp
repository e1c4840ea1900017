/*
 * Keeps a copy of the phone's position and the service status, renewed by `Poll` at the configured
 * interval. The static getters read that copy and not the service, and give `Stopped` and a
 * default position when there is no updater.
 */
#include "framework/location/LocationUpdater.h"

#include "framework/config/VelmorConfig.h"
#include "platform/core/Log.h"

namespace velmor {

LocationServiceStatus LocationUpdater::Status() {
    const LocationUpdater* updater = FindInstance();
    return updater ? updater->status : LocationServiceStatus::Stopped;
}

LocationInfo LocationUpdater::Location() {
    const LocationUpdater* updater = FindInstance();
    return updater ? updater->location : LocationInfo();
}

Routine LocationUpdater::KeepPolling() {
    while (true) {
        Poll();
        co_await Seconds(VelmorConfig::IntervalToGetLocation);
    }
}

void LocationUpdater::Poll() {
    LocationService& service = LocationService::Instance();
    // On this path `status` and `location` keep their last values. A service still initializing is
    // stopped by a later poll, once it runs.
    if (!isUpdateLocation) {
        if (service.Status() == LocationServiceStatus::Running) service.Stop();
        return;
    }

    // Taken before a possible `Start`, so a start shows in `Status()` no sooner than the next
    // poll.
    status = service.Status();
    if (!service.IsEnabledByUser()) return;
    if (status == LocationServiceStatus::Running) {
        location = service.LastData();
    } else if (status == LocationServiceStatus::Stopped) {
        Log::Info("現在地の取得開始...");
        service.Start();
    }
}

}  // namespace velmor
