#pragma once

namespace velmor {

/// A position as commands send it, in degrees.
struct Location {
    float latitude = 0;
    float longitude = 0;

    /// Both -1, which means no position.
    void ClearLocation() { latitude = longitude = -1; }
};

}  // namespace velmor
