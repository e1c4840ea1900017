#pragma once

#include <cmath>
#include <vector>

#include <QByteArray>

#include "platform/core/Geometry.h"

namespace velmor {

namespace MathUtil {

/// The largest number of that many digits, up to nine.
int MaxOfDigit(int digit);
/// To `digit` decimal places, an exact half to the even neighbour.
double Round(double value, int digit);

}  // namespace MathUtil

namespace ArrayUtil {

inline void Zerofill(QByteArray& bytes) {
    bytes.fill(0);
}

/// Up to `count` different numbers from `min` to `max` inclusive, in the order drawn.
std::vector<int> RandomUniqueNumbers(int min, int max, int count);

}  // namespace ArrayUtil

namespace Vector2Extension {

inline bool IsHolizonal(Vector2 vector) {
    return std::abs(vector.x) > std::abs(vector.y);
}

}  // namespace Vector2Extension

}  // namespace velmor
