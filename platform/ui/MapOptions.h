#pragma once

#include "platform/core/LatLng.h"
#include "platform/graphics/Sprite.h"

namespace velmor {

/// Where the camera looks, and from how near.
struct CameraPosition {
    LatLng target;
    double zoom = 1;
    /// Degrees clockwise from north.
    double bearing = 0;
};

struct MapOptions {
    /// Holds "{z}", "{x}" and "{y}".
    QString tileAddress;
    CameraPosition camera;
    double minZoom = 1;
    double maxZoom = 20;
};

/// A pin. Its anchors are shares of the icon's size, from its upper left corner.
struct MarkerOptions {
    LatLng position;
    /// Drawn at its natural size in canvas units.
    Sprite icon;
    Vector2 anchor{0.5f, 1};
    Vector2 infoWindowAnchor{0.5f, 0};
    /// What a tap shows. A pin without a title lets taps through to the map.
    QString title;
    /// Whether a long press picks the pin up.
    bool draggable = false;
    int zIndex = 0;
};

/// A filled circle on the ground, beneath every pin.
struct CircleOptions {
    LatLng center;
    double radiusMetres = 0;
    Color fillColor;
};

}  // namespace velmor
