#pragma once

#include "bench/Row.h"

namespace velmor::bench {

/// The rows measured inside this process on the real app, with frames drawn by the software renderer: opening scenes
/// again, scrolling a long ranking, and the memory that many scene changes leave behind.
std::vector<Row> SceneRows();

}  // namespace velmor::bench
