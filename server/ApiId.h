#pragma once

#include <concepts>

namespace velmor {

/// The id of a car, friend or event as a request carries it: 32 bits, signed. A row's 64-bit `id` converts to it.
class ApiId {
public:
    template <std::integral T>
    ApiId(T id) : value(static_cast<int>(id)) {}

    operator int() const { return value; }

private:
    int value;
};

}  // namespace velmor
