#pragma once

namespace velmor {

/// The rounds of the store tournament; `Tamvale` is its final.
enum class TamvaleRound { FirstRound, SecondRound, RegionFinal, Tamvale };

}  // namespace velmor
