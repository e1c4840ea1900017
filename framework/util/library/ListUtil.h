#pragma once

#include <random>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace velmor {
namespace ArrayUtil {

/// A default `T` for an empty list.
template <class T>
T RandomChoice(const std::vector<T>& list) {
    return list.empty() ? T{} : list[Random::Range(0, static_cast<int>(list.size()))];
}

/// The same seed gives the same order.
template <class T>
std::vector<T> ShufflePredictably(std::vector<T> list, int seed) {
    std::mt19937 generator(seed);
    for (size_t n = list.size(); n > 1; --n)
        std::swap(list[std::uniform_int_distribution<size_t>(0, n - 1)(generator)], list[n - 1]);
    return list;
}

template <class Items>
QString ToString(const Items& items, QChar separator) {
    QStringList texts;
    for (const auto& item : items) texts << Format("{0}", item);
    return texts.join(separator);
}

}  // namespace ArrayUtil

namespace IEnumerableExtention {

template <class Items>
QString Join(const Items& items, QChar separator) {
    return ArrayUtil::ToString(items, separator);
}

}  // namespace IEnumerableExtention
}  // namespace velmor
