#pragma once

#include <QPointF>

#include "platform/core/LatLng.h"

namespace velmor {

/// What a Web-Mercator map looks at. A *world* point runs from (0, 0) in the north-west to (1, 1) in the south-east; an
/// *offset* is in canvas units from the middle of the view, y downwards.
struct MapCamera {
    /// The side of the world at zoom 0.
    static constexpr double UnitsAtZoomZero = 512;

    static QPointF ToWorld(LatLng point);
    static LatLng FromWorld(QPointF world);

    double WorldSize() const;
    double UnitsPerMetre(double latitude) const;

    /// Takes the shorter way round the earth.
    QPointF OffsetOf(LatLng point) const;
    /// Not wrapped: x may lie outside the world.
    QPointF WorldAt(QPointF offset) const;
    /// Moves the camera so that `world` shows at `offset`, as far as the poles allow.
    void Place(QPointF world, QPointF offset);

    QPointF centre{0.5, 0.5};
    double zoom = 1;
    /// The compass direction that points up, in degrees clockwise from north.
    double bearing = 0;
};

}  // namespace velmor
