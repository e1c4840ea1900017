#pragma once

#include <vector>

namespace velmor {

/// A list that may be absent: a member that an answer lacks, or a table that was never stored. An absent list is
/// empty, so most code need not care. A default-made list is absent until it is assigned or gains an element.
template <class T>
class OptionalList : public std::vector<T> {
public:
    OptionalList() = default;
    OptionalList(std::vector<T> elements) : std::vector<T>(std::move(elements)), isAssigned(true) {}
    OptionalList(std::initializer_list<T> elements) : std::vector<T>(elements), isAssigned(true) {}

    bool IsAbsent() const { return !isAssigned && this->empty(); }
    int Count() const { return static_cast<int>(this->size()); }

private:
    bool isAssigned = false;
};

}  // namespace velmor
