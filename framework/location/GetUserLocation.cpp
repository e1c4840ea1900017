/*
 * Runs the location service just long enough for one position: it starts the service, checks its
 * status once a second, reads the result and stops it again, with an alert for the player on
 * either failure.
 */
#include "framework/location/GetUserLocation.h"

#include <QScopeGuard>

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "platform/core/Log.h"
#include "platform/device/LocationService.h"

namespace velmor::VelmorUtil {

Task<std::optional<Location>> GetUserLocation() {
    constexpr int MaxWaits = 20;

    LocationService& service = LocationService::Instance();
    if (!service.IsEnabledByUser()) {
        TextPopup::Alert(Localize("location_unknown"), {});
        co_return std::nullopt;
    }

    service.Start();
    // Set up after `Start`, so the early return above does not stop a service that this call did
    // not start. It also runs when the routine is stopped during a wait.
    const QScopeGuard stop([&service] { service.Stop(); });
    for (int wait = 0; wait < MaxWaits && service.Status() == LocationServiceStatus::Initializing; ++wait)
        co_await Seconds(1);

    // A service still initializing after 20 pauses of one second ends here too.
    if (service.Status() != LocationServiceStatus::Running) {
        TextPopup::Alert({}, Localize("location_connect_error"));
        co_return std::nullopt;
    }
    const LocationInfo fix = service.LastData();
    Log::Info("Location: {0} {1} {2} {3} {4}", fix.latitude, fix.longitude, fix.altitude, fix.horizontalAccuracy,
              fix.timestamp);
    co_return Location{fix.latitude, fix.longitude};
}

}  // namespace velmor::VelmorUtil
