#pragma once

namespace velmor {

/// Which ranking of a tournament is meant: that of the stores, or the one inside a store.
enum class TamvaleApiType { Store, InStore };

}  // namespace velmor
