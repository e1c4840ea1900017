#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmor::bench {

/// The value below which `share` of `values` lie, the nearest one taken; `values` must not be empty.
inline double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

}  // namespace velmor::bench
