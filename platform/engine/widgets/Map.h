#pragma once

#include "platform/engine/Widget.h"
#include "platform/ui/MapOptions.h"

namespace velmor {

/// A handle to a `TileMap`. Pins and circles are named by the number that adding them gave, until the map is dismissed.
class Map : public Widget {
public:
    using Widget::Widget;

    /// Starts afresh, and loads the tiles in view for as long as the map is shown and the handle's owner lives.
    void Open(const MapOptions& options);
    /// Leaves nothing drawn and nothing loading.
    void Dismiss();
    /// Takes a JSON object such as {"ground": "#151A28", "grid": "#1E2538"}, the colours of the ground and of its grid,
    /// either of which may be left out. Refuses anything else, keeping the look as it was.
    bool SetStyle(const QString& json) const;

    /// Jumps there, keeping zoom and bearing.
    void MoveCamera(LatLng target) const;
    LatLng CameraTarget() const;
    double Zoom() const;

    int AddMarker(const MarkerOptions& marker) const;
    void MoveMarker(int marker, LatLng position) const;
    std::vector<MarkerOptions> Markers() const;
    int AddCircle(const CircleOptions& circle) const;
    void MoveCircle(int circle, LatLng center) const;
    std::vector<CircleOptions> Circles() const;

    /// A tap on the ground or a circle. One on a pin with a title shows that title instead.
    void OnTap(Callback<> handler) const { On("tapped", std::move(handler)); }

private:
    RoutineHandle fetching;
};

}  // namespace velmor
