#pragma once

#include "platform/device/LocationService.h"
#include "platform/engine/Event.h"
#include "platform/engine/widgets/Map.h"
#include "server/records/StoresInfo.h"

namespace velmor {

/// A screen's map with the player's position and the pins of stores. It is made a frame after the view is enabled,
/// dismissed with its pins when the view is disabled, and hidden while a pop-up or an overlay is open.
class MapView : public Component {
public:
    enum class OverlayType { Popup, Loaging, Other };

    struct LatLngBounds {
        LatLng southWest;
        LatLng northEast;
    };

    /// Any map's ground or the player's circle was tapped.
    static Event<>& TapMapCallback();
    /// The latitude and longitude at which a map has placed the player, about once a second.
    static Event<float, float>& UpdateUserLocation();
    /// The `LocationUpdater`'s last fix, while its service runs.
    static std::optional<LocationInfo> GetLocation();

    bool IsMapReady() const { return isMapReady; }

    /// These routines wait until the map is ready.
    Routine SetCenterCamera(LatLng point);
    Routine SetCenterCamera(double latitude, double longitude) { return SetCenterCamera({latitude, longitude}); }
    /// Adds to the pins that are there.
    Routine SetStoreLocations(std::vector<StoresInfo> stores);
    /// Nothing before the map is ready.
    void AddStoreMarker(const QString& name, float latitude, float longitude);

    /// For any other view that covers the map; pop-ups and the loading overlay are noticed without these.
    void ShowOverlay(OverlayType type = OverlayType::Other);
    void HiddenOverlay(OverlayType type = OverlayType::Other);
    /// Hides this map, or lets it show whenever nothing covers it.
    void MapIsVisible(bool visible);

    /// The box around the stores and the player's pin; none without stores.
    std::optional<LatLngBounds> GetLatLngBounds(const std::vector<StoresInfo>& stores) const;
    /// The smallest box around the stores that has `center` in its middle.
    static std::optional<LatLngBounds> GetLatLngBoundsOnCurrentLocation(std::optional<LatLng> center,
                                                                        const std::vector<StoresInfo>& stores);

private:
    struct UserPin {
        LatLng position;
        int locationMarker = 0;
        int locationCircle = 0;
    };

    void Awake() override;
    void OnEnable() override { session = Run(ShowAndFollowUser()); }
    void Update() override { KeepRectInStep(); }
    void LateUpdate() override { CheckOverlay(); }
    void OnDisable() override;

    Routine ShowAndFollowUser();
    Routine WaitForMap();
    void MoveCamera(LatLng point);
    void PlaceUser(LocationInfo fix);
    bool IsCovered() const;
    /// Hides the map under whatever has come to cover it since the last frame.
    void CheckOverlay();
    void FollowOverlays();
    /// Notes each new place and size of the shown map, which follows its panel; a change of the screen's shape
    /// notes it again.
    void KeepRectInStep();

    Map map{this, "tileMap"};
    RoutineHandle session;
    std::optional<UserPin> userPin;
    std::vector<OverlayType> showOverlays;
    PixelRect mapRect;
    float lastScreenAspectRatio = 0;
    bool isMapReady = false;
    bool isShouldDisplayed = false;
    bool isDisplayed = false;
};

}  // namespace velmor
