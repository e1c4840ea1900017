/*
 * Supplies the device's position, either one fixed beforehand or the fixes of a PositionSource.
 * MakeDesktop makes that choice once, so SetFixedPosition has no effect on a service that already
 * exists. The system service moves from Stopped to Initializing on Start and to Running with the
 * first fix; the source's callbacks drive it from there.
 */
#include "platform/device/LocationService.h"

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
    // Stamped with the current time on each call, so the fix never grows old. It is available
    // before Start too, and altitude and accuracies stay 0.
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
                                      {.onFix = [this](const LocationInfo& fix) { Take(fix); },
                                       .onError = [this](int error, bool isTimeout) { Fail(error, isTimeout); }})) {}

    bool IsEnabledByUser() const override { return source != nullptr; }
    LocationServiceStatus Status() const override { return status; }
    LocationInfo LastData() const override { return lastData; }

    void Start() override {
        // A repeated Start is ignored while under way, but one after Failed tries again.
        if (status == Initializing || status == Running) return;
        status = source ? Initializing : Failed;
        if (source) source->Start();
    }

    void Stop() override {
        // Set before the source is stopped, so that a callback arriving during or after that is
        // ignored.
        status = Stopped;
        if (source) source->Stop();
    }

private:
    void Take(const LocationInfo& fix) {
        // A late fix must not turn a stopped service back to Running. After Failed, however, a fix
        // does restore it.
        if (status == Stopped) return;
        status = Running;
        lastData = fix;
    }

    void Fail(int error, bool isTimeout) {
        // After a time-out the source keeps trying.
        if (status == Stopped || isTimeout) return;
        Log::Warning("The position source failed with error {0}", error);
        status = Failed;
    }

    LocationServiceStatus status = Stopped;
    LocationInfo lastData;
    // Declared last, so it is opened after the status and last fix exist and destroyed before
    // them; its callbacks use both.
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
