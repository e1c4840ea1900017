#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

#include "platform/core/OptionalList.h"

namespace velmor {

namespace detail {

/// A stable sort that orders the indices, so that each record is moved only twice.
template <class List, class Key, class Before>
List Ordered(List list, Key key, Before before) {
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const auto& first = std::invoke(key, list[a]);
        const auto& second = std::invoke(key, list[b]);
        return first == second ? a < b : before(first, second);
    });

    std::vector<typename List::value_type> sorted;
    sorted.reserve(list.size());
    for (const size_t index : order) sorted.push_back(std::move(list[index]));
    list.swap(sorted);
    return list;
}

}  // namespace detail

/// A copy of the first element that passes `test`.
template <class T, class Test>
std::optional<T> FirstWhere(const std::vector<T>& list, Test test) {
    for (const T& element : list) {
        if (std::invoke(test, element)) return element;
    }
    return std::nullopt;
}

/// A field of what a look-up found, or `fallback` when it found nothing.
template <class T, class Field>
Field FieldOr(const std::optional<T>& found, Field T::* field, std::type_identity_t<Field> fallback = {}) {
    return found ? *found.*field : fallback;
}

/// The elements that pass `test`, in their order; absent for an absent list.
template <class T, class Test>
OptionalList<T> Where(const OptionalList<T>& list, Test test) {
    if (list.IsAbsent()) return {};
    std::vector<T> passed;
    for (const T& element : list) {
        if (std::invoke(test, element)) passed.push_back(element);
    }
    return passed;
}

/// The list in ascending order of `key`, a field or a function. Equal elements keep their order.
template <class List, class Key>
List OrderBy(List list, Key key) {
    return detail::Ordered(std::move(list), key, std::less());
}

template <class List, class Key>
List OrderByDescending(List list, Key key) {
    return detail::Ordered(std::move(list), key, std::greater());
}

/// At most the first `count` elements.
template <class List>
List Take(List list, size_t count) {
    if (list.size() > count) list.erase(list.begin() + count, list.end());
    return list;
}

}  // namespace velmor
