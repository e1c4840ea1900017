#pragma once

#include "platform/codec/Json.h"
#include "platform/core/Geometry.h"

namespace velmor {

enum class LicenseLayerType { Bg, Car, Parts, CarNameAndRank };
enum class LicensePartsType { Material, Title, CarNameAndRank, None = 999 };
enum class LicenseCarNameLayout { UpperLeft, LowerLeft, UpperRight, LowerRight, None = 999 };

/// A layer's stored position or scale.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    VELMOR_FIELDS(x, y, z)

    bool operator==(const Vector3&) const = default;
};

/// A layer's stored rotation. All zeros stand for a layer that had no transform.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    VELMOR_FIELDS(x, y, z, w)

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    /// A counter-clockwise turn in the plane of the picture.
    static Quaternion FromDegrees(float degrees);
    float Degrees() const;

    bool operator==(const Quaternion&) const = default;
};

/// Where a layer of the licence stands, with y counted upwards.
struct LayerTransform {
    Vector2 anchoredPosition;
    Quaternion localRotation = Quaternion::Identity();
    Vector3 localScale{1, 1, 1};
};

}  // namespace velmor
