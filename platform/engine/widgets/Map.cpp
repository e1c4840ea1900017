/*
 * Forwards the handle's calls to the `TileMap` item, looked up anew each time, so a missing item
 * makes a change do nothing and a query return zero or an empty value. Between `Open` and
 * `Dismiss` a routine also asks the item for tiles once a frame.
 */
#include "platform/engine/widgets/Map.h"

#include "platform/codec/JsonValue.h"
#include "platform/ui/TileMap.h"

namespace velmor {
namespace {

TileMap* ItemOf(const Widget& handle) {
    return qobject_cast<TileMap*>(handle.Item());
}

// The item can be destroyed while the routine waits for the next frame; the `QPointer` then turns
// null and the loop ends.
Routine KeepFetching(QPointer<TileMap> item) {
    while (item) {
        item->FetchTiles();
        co_await NextFrame();
    }
}

}  // namespace

void Map::Open(const MapOptions& options) {
    // Stopped before the item is looked up, so that an earlier loop ends even when there is
    // nothing to open, and two never run side by side.
    fetching.Stop();
    TileMap* item = ItemOf(*this);
    if (!item) return;
    item->Open(options);
    fetching = owner->Run(KeepFetching(item));
}

void Map::Dismiss() {
    fetching.Stop();
    if (TileMap* item = ItemOf(*this)) item->Dismiss();
}

bool Map::SetStyle(const QString& json) const {
    TileMap* item = ItemOf(*this);
    if (!item) return false;
    // Colours are gathered first and applied only once every member has passed: a good "ground"
    // followed by an unreadable "grid" returns false with the ground unchanged.
    std::vector<std::pair<const char*, QColor>> looks;
    try {
        const JsonDocument document(json.toUtf8());
        const JsonValue style = document.Root();
        for (size_t index = 0; index < style.MemberCount(); ++index) {
            const std::string_view name = style.MemberName(index);
            const char* property = name == "ground" ? "color" : name == "grid" ? "gridColor" : nullptr;
            const QColor color = QColor::fromString(style.MemberValue(index).ToString());
            // An unknown name is refused just like a bad colour.
            if (!property || !color.isValid()) return false;
            looks.emplace_back(property, color);
        }
    } catch (const JsonError&) {
        return false;
    }
    for (const auto& [property, color] : looks) item->setProperty(property, color);
    return true;
}

void Map::MoveCamera(LatLng target) const {
    if (TileMap* item = ItemOf(*this)) item->MoveCamera(target);
}

LatLng Map::CameraTarget() const {
    const TileMap* item = ItemOf(*this);
    // The camera keeps its centre in world coordinates, so it is converted back to latitude and
    // longitude.
    return item ? MapCamera::FromWorld(item->Camera().centre) : LatLng();
}

double Map::Zoom() const {
    const TileMap* item = ItemOf(*this);
    return item ? item->Camera().zoom : 0;
}

int Map::AddMarker(const MarkerOptions& marker) const {
    TileMap* item = ItemOf(*this);
    return item ? item->AddMarker(marker) : 0;
}

void Map::MoveMarker(int marker, LatLng position) const {
    if (TileMap* item = ItemOf(*this)) item->MoveMarker(marker, position);
}

std::vector<MarkerOptions> Map::Markers() const {
    const TileMap* item = ItemOf(*this);
    return item ? item->Markers() : std::vector<MarkerOptions>();
}

int Map::AddCircle(const CircleOptions& circle) const {
    TileMap* item = ItemOf(*this);
    return item ? item->AddCircle(circle) : 0;
}

void Map::MoveCircle(int circle, LatLng center) const {
    if (TileMap* item = ItemOf(*this)) item->MoveCircle(circle, center);
}

std::vector<CircleOptions> Map::Circles() const {
    const TileMap* item = ItemOf(*this);
    return item ? item->Circles() : std::vector<CircleOptions>();
}

}  // namespace velmor
