#pragma once

#include <cstdint>
#include <iterator>

namespace standin {

/// Numbers that look random and depend on the seeds alone, on every machine.
class Dice {
public:
    explicit Dice(int seed, int purpose = 0)
        : state(static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint32_t>(purpose)) {}

    /// From `low` to `high`, both included.
    int Between(int low, int high) {
        state += 0x9E3779B97F4A7C15;
        std::uint64_t mixed = (state ^ state >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return low + static_cast<int>((mixed ^ mixed >> 31) % static_cast<std::uint64_t>(high - low + 1));
    }

    template <typename Items>
    const auto& Pick(const Items& items) {
        return items[Between(0, static_cast<int>(std::size(items)) - 1)];
    }

private:
    std::uint64_t state;
};

}  // namespace standin
