/*
 * Builds the options with which `MapView` opens its map and adds pins and the player's circle.
 */
#include "screens/stores/MapUtil.h"

#include "framework/config/Settings.h"
#include "model/UserBasic.h"

namespace velmor::MapUtil {

// The return type is qualified because, in this namespace, the function hides the type of the same
// name.
velmor::CameraPosition CameraPosition() {
    const auto [latitude, longitude] = UserBasic::LastLocation();
    return {.target = {latitude, longitude}, .zoom = 15, .bearing = 3};
}

velmor::MapOptions MapOptions() {
    return {.tileAddress = Settings::Current().mapTiles, .camera = CameraPosition(), .minZoom = 1, .maxZoom = 20};
}

MarkerOptions UserLocationMarkerOptions(LatLng point) {
    return {.position = point,
            .icon = Sprite::Load("Textures/Map/locationPin"),
            .anchor = {0.5f, 0.5f},
            .infoWindowAnchor = {0.5f, 0.5f}};
}

CircleOptions UserLocationCircleOptions(LatLng point) {
    // Shares its centre with the player's pin; the 0.3 keeps the map visible through the red.
    return {.center = point, .radiusMetres = 200, .fillColor = {1, 0, 0, 0.3f}};
}

MarkerOptions StoreLocationMarkerOptions(const QString& name, LatLng point) {
    return {.position = point,
            .icon = Sprite::Load("Textures/Map/storePin"),
            .anchor = {0.5f, 1},
            .infoWindowAnchor = {0.5f, 0},
            .title = name,
            .draggable = true,
            .zIndex = 1};
}

}  // namespace velmor::MapUtil
