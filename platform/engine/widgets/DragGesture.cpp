/*
 * Turns the pointer movements that a drag area signals into `DragStep` values, and works out the
 * turn or resize that a step makes about a pivot.
 */
#include "platform/engine/widgets/DragGesture.h"

#include <cmath>

#include <QPointF>
#include <QtMath>

namespace velmor {
namespace {

Vector2 PointOf(const Widget& area, const char* property) {
    const QPointF point = area.Get(property).toPointF();
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

}  // namespace

float DragStep::RotationAbout(Vector2 pivot) const {
    const auto bearing = [pivot](Vector2 point) { return std::atan2(point.y - pivot.y, point.x - pivot.x); };
    // Bearings jump at half a turn: from 170 to -170 degrees the difference is -340, which the
    // remainder brings back to the short turn of 20.
    return std::remainder(qRadiansToDegrees(bearing(to) - bearing(from)), 360.f);
}

float DragStep::ScaleAbout(Vector2 pivot) const {
    const auto distance = [pivot](Vector2 point) { return std::hypot(point.x - pivot.x, point.y - pivot.y); };
    return distance(to) / distance(from);
}

void DragGesture::OnStep(Callback<const DragStep&> handler) const {
    // The signal brings no points, so they are read from the item as it fires; the lambda outlives
    // this call and holds its own handle.
    const auto report = [area = *this, handler] { handler({PointOf(area, "from"), PointOf(area, "to")}); };
    On("stepped", Callback<>::Unowned(report));
}

}  // namespace velmor
