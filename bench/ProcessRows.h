#pragma once

#include "bench/Row.h"

namespace velmor::bench {

/// The rows that measure whole processes against the bare window: the launches, the top page at rest and the peak
/// memory of the tour.
std::vector<Row> ProcessRows();

}  // namespace velmor::bench
