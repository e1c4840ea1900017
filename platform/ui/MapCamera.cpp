/*
 * Converts between coordinates, a Mercator world of side 1 with north at the top, and offsets from
 * the view's centre under its zoom and bearing. `OffsetOf` and `WorldAt` are inverses, apart from
 * whole turns around the world.
 */
#include "platform/ui/MapCamera.h"

#include <numbers>

#include <QTransform>

namespace velmor {
namespace {

using std::numbers::pi;

constexpr double EquatorMetres = 40'075'016.686;
/// Where the square world ends.
constexpr double MaxLatitude = 85.05112878;

double Radians(double latitude) {
    // At a pole the tangent would run off to infinity and the cosine in `UnitsPerMetre` to zero.
    return std::clamp(latitude, -MaxLatitude, MaxLatitude) * pi / 180;
}

}  // namespace

QPointF MapCamera::ToWorld(LatLng point) {
    const double x = point.longitude / 360 + 0.5;
    return {x - std::floor(x), 0.5 - std::asinh(std::tan(Radians(point.latitude))) / (2 * pi)};
}

LatLng MapCamera::FromWorld(QPointF world) {
    return {std::atan(std::sinh((0.5 - world.y()) * 2 * pi)) * 180 / pi,
            (world.x() - std::floor(world.x()) - 0.5) * 360};
}

double MapCamera::WorldSize() const {
    return UnitsAtZoomZero * std::exp2(zoom);
}

double MapCamera::UnitsPerMetre(double latitude) const {
    return WorldSize() / (EquatorMetres * std::cos(Radians(latitude)));
}

QPointF MapCamera::OffsetOf(LatLng point) const {
    QPointF distance = ToWorld(point) - centre;
    // Takes the shorter way round: from 0.95 to 0.05 the distance of -0.9 becomes 0.1.
    distance.rx() -= std::round(distance.x());
    return QTransform().rotate(-bearing).map(distance * WorldSize());
}

QPointF MapCamera::WorldAt(QPointF offset) const {
    return centre + QTransform().rotate(bearing).map(offset) / WorldSize();
}

void MapCamera::Place(QPointF world, QPointF offset) {
    // Zoom and bearing do not depend on the centre, so one shift puts `world` exactly at `offset`,
    // unless the clamp below holds the centre back at the world's top or bottom edge.
    const QPointF wanted = centre + world - WorldAt(offset);
    centre = {wanted.x() - std::floor(wanted.x()), std::clamp(wanted.y(), 0.0, 1.0)};
}

}  // namespace velmor
