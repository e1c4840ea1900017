/*
 * Runs a map from enabling to disabling. `ShowAndFollowUser` opens it, marks it ready and then
 * places the player about once a second, announcing each position to all subscribers. Requests for
 * the camera or for store pins wait on `isMapReady`. Visibility has two parts, the owner's wish in
 * `isShouldDisplayed` and the answer of `IsCovered`; `FollowOverlays` combines them and touches
 * the widget only on a change. `OnDisable` undoes the opening, so the next enabling starts with a
 * new map and a new pin.
 */
#include "screens/stores/MapView.h"

#include "framework/location/LocationUpdater.h"
#include "framework/overlay/LoadingView.h"
#include "framework/popup/PopupManager.h"
#include "framework/util/VelmorUtil.h"
#include "model/UserBasic.h"
#include "platform/core/Log.h"
#include "platform/engine/Screen.h"
#include "screens/stores/MapUtil.h"

namespace velmor {
namespace {

// The pause between two looks at the last fix.
constexpr double PositionSeconds = 1;
constexpr double ReadyCheckSeconds = 0.1;

QString RectText(PixelRect rect) {
    return Format("(x:{0}, y:{1}, width:{2}, height:{3})", rect.x, rect.y, rect.width, rect.height);
}

// One set for the whole app, shared by every `MapView`, so a subscriber hears whichever map is
// running.
struct Announcements {
    Event<> tapped;
    Event<float, float> userMoved;
};

}  // namespace

Event<>& MapView::TapMapCallback() {
    return AppWide<Announcements>().tapped;
}

Event<float, float>& MapView::UpdateUserLocation() {
    return AppWide<Announcements>().userMoved;
}

std::optional<LocationInfo> MapView::GetLocation() {
    if (LocationUpdater::Status() != LocationServiceStatus::Running) return std::nullopt;
    return LocationUpdater::Location();
}

void MapView::Awake() {
    // Matches `isDisplayed`, which starts false; `FollowOverlays` acts only on changes and would
    // not hide a map that began visible.
    map.SetActive(false);
    map.OnTap([] { TapMapCallback()(); });
}

Routine MapView::ShowAndFollowUser() {
    // Stopping in this frame is harmless to the state: nothing is open yet, and `OnDisable`
    // returns early.
    co_await NextFrame();
    mapRect = VelmorUtil::ConvertFrameRect(map);
    Log::Info("Map Show. {0}: rect: {1} ", SceneName(), RectText(mapRect));
    map.Open(MapUtil::MapOptions());
    if (!map.SetStyle(Root().Get("customStyleJson").toString())) Log::Error("Setting new map style failed.");
    const LatLng camera = map.CameraTarget();
    Log::Info("Map is ready: camera ({0}, {1}), zoom {2}", camera.latitude, camera.longitude, map.Zoom());
    // Must come before `MapIsVisible`, which ignores calls while the map is not ready. No wait
    // lies between `Open` and this line, so `OnDisable` never finds an open map that is not
    // marked.
    isMapReady = true;
    MapIsVisible(true);

    while (true) {
        if (const auto fix = GetLocation(); fix && LocationService::Instance().IsEnabledByUser()) PlaceUser(*fix);
        co_await Seconds(PositionSeconds);
    }
}

void MapView::OnDisable() {
    session.Stop();
    if (!isMapReady) return;
    // Must come before the flag is cleared, or the call would be ignored and `isDisplayed` would
    // stay true.
    MapIsVisible(false);
    isMapReady = false;
    // The marker and circle numbers belong to the map being dismissed. Without a pin, the next fix
    // adds both again.
    userPin.reset();
    map.Dismiss();
    Log::Info("Map Dismiss. {0}", SceneName());
}

// The first fix adds the pin and circle and may centre the camera; later ones only move them, so
// the camera stays where the player has dragged it.
void MapView::PlaceUser(LocationInfo fix) {
    const LatLng point{fix.latitude, fix.longitude};
    if (userPin) {
        userPin->position = point;
        map.MoveMarker(userPin->locationMarker, point);
        map.MoveCircle(userPin->locationCircle, point);
    } else {
        if (Root().Get("centerCurrentLocation").toBool()) MoveCamera(point);
        userPin = {point, map.AddMarker(MapUtil::UserLocationMarkerOptions(point)),
                   map.AddCircle(MapUtil::UserLocationCircleOptions(point))};
    }
    // `MapUtil::CameraPosition` reads this, so the next map opens where the player was last
    // placed.
    UserBasic::SetLastLocation({point.latitude, point.longitude});
    UpdateUserLocation()(fix.latitude, fix.longitude);
}

Routine MapView::WaitForMap() {
    while (!isMapReady) co_await Seconds(ReadyCheckSeconds);
}

Routine MapView::SetCenterCamera(LatLng point) {
    co_await WaitForMap();
    MoveCamera(point);
}

void MapView::MoveCamera(LatLng point) {
    Log::Info("Move camera. center: ({0}, {1})", point.latitude, point.longitude);
    map.MoveCamera(point);
}

// Takes the stores by value because the wait may outlast the caller's list, which
// `CheckInController` resets with each reply.
Routine MapView::SetStoreLocations(std::vector<StoresInfo> stores) {
    co_await WaitForMap();
    for (const StoresInfo& store : stores) AddStoreMarker(store.name, store.latitude, store.longitude);
}

void MapView::AddStoreMarker(const QString& name, float latitude, float longitude) {
    if (isMapReady) map.AddMarker(MapUtil::StoreLocationMarkerOptions(name, {latitude, longitude}));
}

void MapView::ShowOverlay(OverlayType type) {
    // Kept as a list, so the same type can be open twice: after two calls with `Popup`, one
    // `HiddenOverlay` leaves the map hidden and the second frees it.
    showOverlays.push_back(type);
    FollowOverlays();
}

void MapView::HiddenOverlay(OverlayType type) {
    // Removes one entry at most; a type that is not in the list changes nothing.
    if (const auto entry = std::ranges::find(showOverlays, type); entry != showOverlays.end())
        showOverlays.erase(entry);
    FollowOverlays();
}

// Dropped before the map is ready. Afterwards true is only a wish, which takes effect once nothing
// covers the map.
void MapView::MapIsVisible(bool visible) {
    if (!isMapReady) return;
    isShouldDisplayed = visible;
    FollowOverlays();
}

bool MapView::IsCovered() const {
    // Asked rather than counted: a pop-up can be swept away, and the overlay shown twice, without a matching close.
    return !showOverlays.empty() || PopupManager::ExistOpenedPopup() || LoadingView::IsShown();
}

void MapView::CheckOverlay() {
    // Logged only in the frame in which a shown map becomes covered, since `FollowOverlays` then
    // clears `isDisplayed`.
    if (isDisplayed && IsCovered()) Log::Info("Check overlay.");
    FollowOverlays();
}

void MapView::FollowOverlays() {
    // Wanted and uncovered gives visible; either one failing hides the map. The exchange below
    // stores the result and stops if it is the same as before.
    const bool visible = isShouldDisplayed && !IsCovered();
    if (std::exchange(isDisplayed, visible) == visible) return;
    map.SetActive(visible);
    Log::Info("Map Visible. {0}", visible);
}

void MapView::KeepRectInStep() {
    if (!isMapReady) return;
    // The cast keeps the division fractional: 1080 by 2400 gives 0.45, and the turned screen about
    // 2.22.
    const float aspectRatio = static_cast<float>(Screen::Instance().Width()) / Screen::Instance().Height();
    if (std::abs(aspectRatio - lastScreenAspectRatio) > std::numeric_limits<float>::denorm_min()) {
        // Forgets the noted rectangle so that the comparison below finds a difference. For a
        // hidden map that comparison waits until it is shown again.
        mapRect = {};
        lastScreenAspectRatio = aspectRatio;
    }
    if (!isDisplayed) return;

    const PixelRect rect = VelmorUtil::ConvertFrameRect(map);
    if (rect == mapRect) return;
    Log::Info("map set rect. x: {0}, y: {1}, w: {2}, h: {3}", rect.x, rect.y, rect.width, rect.height);
    mapRect = rect;
}

std::optional<MapView::LatLngBounds> MapView::GetLatLngBounds(const std::vector<StoresInfo>& stores) const {
    if (stores.empty()) return std::nullopt;
    // Starts from a real point, since starting from zero would stretch the box to latitude and
    // longitude 0. With the pin at (35.0, 139.0) and a store at (35.2, 138.9), the corners become
    // (35.0, 138.9) and (35.2, 139.0).
    LatLng low = userPin ? userPin->position : LatLng{stores[0].latitude, stores[0].longitude};
    LatLng high = low;
    for (const StoresInfo& store : stores) {
        low = {std::min<double>(low.latitude, store.latitude), std::min<double>(low.longitude, store.longitude)};
        high = {std::max<double>(high.latitude, store.latitude), std::max<double>(high.longitude, store.longitude)};
    }
    Log::Info("sw: ({0}, {1}), ne: ({2}, {3}", low.latitude, low.longitude, high.latitude, high.longitude);
    return LatLngBounds{low, high};
}

std::optional<MapView::LatLngBounds> MapView::GetLatLngBoundsOnCurrentLocation(std::optional<LatLng> center,
                                                                               const std::vector<StoresInfo>& stores) {
    if (!center) return std::nullopt;
    LatLng reach;
    for (const StoresInfo& store : stores) {
        // Keeps the largest distance on each axis, whichever side it lies on, and applies it both
        // ways. Around (35.0, 139.0), a store at (35.2, 138.9) gives reaches of 0.2 and 0.1, so
        // the box runs from (34.8, 138.9) to (35.2, 139.1).
        reach.latitude = std::max(reach.latitude, std::abs(store.latitude - center->latitude));
        reach.longitude = std::max(reach.longitude, std::abs(store.longitude - center->longitude));
    }
    const LatLngBounds bounds{{center->latitude - reach.latitude, center->longitude - reach.longitude},
                              {center->latitude + reach.latitude, center->longitude + reach.longitude}};
    const auto text = [](LatLng point) { return Format("({0}, {1})", point.latitude, point.longitude); };
    Log::Info("sw: {0}, ne: {1}, diffLat: {2}, diffLng: {3}", text(bounds.southWest), text(bounds.northEast),
              reach.latitude, reach.longitude);
    return bounds;
}

}  // namespace velmor
