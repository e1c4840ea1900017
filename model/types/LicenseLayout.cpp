/*
 * Converts degrees to a rotation about z and back by the half angle: 90 gives z = w ≈ 0.707.
 */
#include "model/types/LicenseLayout.h"

#include <cmath>

#include <QtMath>

namespace velmor {

Quaternion Quaternion::FromDegrees(float degrees) {
    const float half = qDegreesToRadians(degrees) / 2;
    return {0, 0, std::sin(half), std::cos(half)};
}

float Quaternion::Degrees() const {
    return qRadiansToDegrees(2 * std::atan2(z, w));
}

}  // namespace velmor
