#pragma once

namespace velmor {

/// A point on the earth, in degrees.
struct LatLng {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const LatLng&) const = default;
};

}  // namespace velmor
