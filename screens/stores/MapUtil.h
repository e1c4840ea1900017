#pragma once

#include "platform/ui/MapOptions.h"

/// The fixed options of the map, its pins and the player's circle.
namespace velmor::MapUtil {

/// Looks at the player's last location.
velmor::CameraPosition CameraPosition();
velmor::MapOptions MapOptions();

MarkerOptions UserLocationMarkerOptions(LatLng point);
CircleOptions UserLocationCircleOptions(LatLng point);
MarkerOptions StoreLocationMarkerOptions(const QString& name, LatLng point);

}  // namespace velmor::MapUtil
