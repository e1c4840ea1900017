// velmor-location: the system's position source through Qt Positioning, opened by `PositionSource::Open`.

#include <cmath>

#include <QGeoPositionInfoSource>

#include "platform/device/PositionSource.h"

namespace velmor {
namespace {

// Passes the fixes and errors of a Qt source on to the listener. Both connections capture `this`
// and have no context object, so they last as long as the source that emits them, which this
// object owns.
class QtPositionSource : public PositionSource {
public:
    QtPositionSource(std::unique_ptr<QGeoPositionInfoSource> system, int updateMilliseconds, Listener listener)
        : source(std::move(system)), listener(std::move(listener)) {
        source->setUpdateInterval(updateMilliseconds);
        QObject::connect(source.get(), &QGeoPositionInfoSource::positionUpdated,
                         [this](const QGeoPositionInfo& fix) { Take(fix); });
        QObject::connect(source.get(), &QGeoPositionInfoSource::errorOccurred,
                         [this](QGeoPositionInfoSource::Error error) {
                             // Without `this->` the name would mean the constructor's parameter,
                             // which has already been moved from.
                             this->listener.onError(error, error == QGeoPositionInfoSource::UpdateTimeoutError);
                         });
    }

    void Start() override { source->startUpdates(); }
    void Stop() override { source->stopUpdates(); }

private:
    /// The system marks what it does not know as not finite.
    static float Known(double value) { return std::isfinite(value) ? static_cast<float>(value) : 0; }

    void Take(const QGeoPositionInfo& fix) {
        // A fix without a timestamp or a valid coordinate never reaches the listener.
        if (!fix.isValid()) return;
        // An altitude or accuracy that the system does not give arrives as 0, so a 0 there can
        // also mean unknown. The timestamp counts whole seconds since 1970 in UTC.
        listener.onFix({.latitude = Known(fix.coordinate().latitude()),
                        .longitude = Known(fix.coordinate().longitude()),
                        .altitude = Known(fix.coordinate().altitude()),
                        .horizontalAccuracy = Known(fix.attribute(QGeoPositionInfo::HorizontalAccuracy)),
                        .verticalAccuracy = Known(fix.attribute(QGeoPositionInfo::VerticalAccuracy)),
                        .timestamp = static_cast<double>(fix.timestamp().toSecsSinceEpoch())});
    }

    std::unique_ptr<QGeoPositionInfoSource> source;
    Listener listener;
};

}  // namespace
}  // namespace velmor

// The caller owns the object returned, which sends for no updates until `Start`. C linkage keeps
// the name unmangled, so that it can be looked up in the library.
extern "C" Q_DECL_EXPORT velmor::PositionSource* VelmorOpenPositionSource(int updateMilliseconds,
                                                                          velmor::PositionSource::Listener listener) {
    // Null where Qt finds no source on this system; with no parent, the pointer here is its only
    // owner.
    std::unique_ptr<QGeoPositionInfoSource> system(QGeoPositionInfoSource::createDefaultSource(nullptr));
    return system ? new velmor::QtPositionSource(std::move(system), updateMilliseconds, std::move(listener)) : nullptr;
}
