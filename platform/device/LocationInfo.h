#pragma once

namespace velmor {

/// One position fix. Lengths are metres, and what the source does not know is 0.
struct LocationInfo {
    float latitude = 0;
    float longitude = 0;
    float altitude = 0;
    float horizontalAccuracy = 0;
    float verticalAccuracy = 0;
    /// Unix seconds.
    double timestamp = 0;
};

}  // namespace velmor
