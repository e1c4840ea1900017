/*
 * Rounds numbers, finds the largest number of a given length and draws distinct random numbers.
 */
#include "framework/util/library/MathUtil.h"

#include "platform/core/Random.h"

namespace velmor {

int MathUtil::MaxOfDigit(int digit) {
    // The clamp keeps the power within int: 3 gives 999, and 0 or less gives 0.
    return static_cast<int>(std::pow(10, std::clamp(digit, 0, 9))) - 1;
}

double MathUtil::Round(double value, int digit) {
    const double scale = std::pow(10, digit);
    return std::nearbyint(value * scale) / scale;
}

std::vector<int> ArrayUtil::RandomUniqueNumbers(int min, int max, int count) {
    max = std::max(min, max);
    // Counted in 64 bits, as a wide range overflows int. Without the cap, 5 numbers from 1 to 3
    // would loop for ever.
    const qint64 wanted = std::min<qint64>(count, qint64{max} - min + 1);
    std::vector<int> numbers;
    for (std::set<int> drawn; std::ssize(numbers) < wanted;)
        if (const int number = Random::Range(min, max + 1); drawn.insert(number).second) numbers.push_back(number);
    return numbers;
}

}  // namespace velmor
