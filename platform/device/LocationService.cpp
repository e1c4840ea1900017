#include "platform/device/LocationService.h"

#include <QGeoPositionInfoSource>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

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
    SystemLocationService() : source(QGeoPositionInfoSource::createDefaultSource(nullptr)) {
        if (!source) return;
        source->setUpdateInterval(UpdateMilliseconds);
        QObject::connect(source.get(), &QGeoPositionInfoSource::positionUpdated,
                         [this](const QGeoPositionInfo& fix) { Take(fix); });
        QObject::connect(source.get(), &QGeoPositionInfoSource::errorOccurred,
                         [this](QGeoPositionInfoSource::Error error) { Fail(error); });
    }

    bool IsEnabledByUser() const override { return source != nullptr; }
    LocationServiceStatus Status() const override { return status; }
    LocationInfo LastData() const override { return lastData; }

    void Start() override {
        if (status == Initializing || status == Running) return;
        status = source ? Initializing : Failed;
        if (source) source->startUpdates();
    }

    void Stop() override {
        status = Stopped;
        if (source) source->stopUpdates();
    }

private:
    static float Known(double value) { return std::isfinite(value) ? static_cast<float>(value) : 0; }

    void Take(const QGeoPositionInfo& fix) {
        if (status == Stopped || !fix.isValid()) return;
        status = Running;
        lastData = {.latitude = Known(fix.coordinate().latitude()),
                    .longitude = Known(fix.coordinate().longitude()),
                    .altitude = Known(fix.coordinate().altitude()),
                    .horizontalAccuracy = Known(fix.attribute(QGeoPositionInfo::HorizontalAccuracy)),
                    .verticalAccuracy = Known(fix.attribute(QGeoPositionInfo::VerticalAccuracy)),
                    .timestamp = static_cast<double>(fix.timestamp().toSecsSinceEpoch())};
    }

    void Fail(QGeoPositionInfoSource::Error error) {
        // After a time-out the source keeps trying.
        if (status == Stopped || error == QGeoPositionInfoSource::UpdateTimeoutError) return;
        Log::Warning("The position source failed with error {0}", error);
        status = Failed;
    }

    LocationServiceStatus status = Stopped;
    LocationInfo lastData;
    std::unique_ptr<QGeoPositionInfoSource> source;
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
