#include "platform/device/LocationService.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/device/PositionSource.h"

namespace velmor {
namespace {

using enum LocationServiceStatus;

constexpr int UpdateMilliseconds = 3000;

struct Chosen {
    std::optional<LatLng> fixedPosition;
};

class FixedLocationService : public LocationService {
public:
    explicit FixedLocationService(LatLng position) : position(position) {}

    bool IsEnabledByUser() const override { return true; }
    LocationServiceStatus Status() const override { return status; }
    LocationInfo LastData() const override {
        return {.latitude = static_cast<float>(position.latitude),
                .longitude = static_cast<float>(position.longitude),
                .timestamp = static_cast<double>(Clock::UtcNow().toSecsSinceEpoch())};
    }
    void Start() override { status = Running; }
    void Stop() override { status = Stopped; }

private:
    LatLng position;
    LocationServiceStatus status = Stopped;
};

/// A desktop without a position source counts as one whose user has switched the service off.
class SystemLocationService : public LocationService {
public:
    SystemLocationService()
        : source(PositionSource::Open(UpdateMilliseconds,
                                      {.onFix = [this](const PositionSource::Fix& fix) { Take(fix); },
                                       .onError = [this](int error, bool isTimeout) { Fail(error, isTimeout); }})) {}

    bool IsEnabledByUser() const override { return source != nullptr; }
    LocationServiceStatus Status() const override { return status; }
    LocationInfo LastData() const override { return lastData; }

    void Start() override {
        if (status == Initializing || status == Running) return;
        status = source ? Initializing : Failed;
        if (source) source->Start();
    }

    void Stop() override {
        status = Stopped;
        if (source) source->Stop();
    }

private:
    static float Known(double value) { return std::isfinite(value) ? static_cast<float>(value) : 0; }

    void Take(const PositionSource::Fix& fix) {
        if (status == Stopped) return;
        status = Running;
        lastData = {.latitude = Known(fix.latitude),
                    .longitude = Known(fix.longitude),
                    .altitude = Known(fix.altitude),
                    .horizontalAccuracy = Known(fix.horizontalAccuracy),
                    .verticalAccuracy = Known(fix.verticalAccuracy),
                    .timestamp = fix.timestamp};
    }

    void Fail(int error, bool isTimeout) {
        // After a time-out the source keeps trying.
        if (status == Stopped || isTimeout) return;
        Log::Warning("The position source failed with error {0}", error);
        status = Failed;
    }

    LocationServiceStatus status = Stopped;
    LocationInfo lastData;
    std::unique_ptr<PositionSource> source;
};

}  // namespace

std::unique_ptr<LocationService> LocationService::MakeDesktop() {
    if (const auto position = FixedPosition()) return std::make_unique<FixedLocationService>(*position);
    return std::make_unique<SystemLocationService>();
}

void LocationService::SetFixedPosition(std::optional<LatLng> position) {
    AppWide<Chosen>().fixedPosition = position;
}

std::optional<LatLng> LocationService::FixedPosition() {
    return AppWide<Chosen>().fixedPosition;
}

}  // namespace velmor
