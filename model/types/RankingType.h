#pragma once

namespace velmor {

/// The rankings that the server keeps.
enum class RankingType {
    Timeattack,
    VsOtherRegionGhost,
    VsOtherRegionGhostInStore,
    GhostCompetition,
    Tamvale,
    TamvaleInStore
};

}  // namespace velmor
