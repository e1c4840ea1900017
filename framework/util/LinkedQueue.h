#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>

namespace velmor {

/// A queue that any item can leave early.
template <class T>
class LinkedQueue {
public:
    /// The next one out comes first.
    const std::list<T>& Items() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }

    void Enqueue(T item) { items.push_back(std::move(item)); }

    /// Raises `std::logic_error` when the queue is empty.
    T Dequeue() {
        if (items.empty()) throw std::logic_error("...");
        T first = std::move(items.front());
        items.pop_front();
        return first;
    }

    /// Removes the first occurrence, if there is one.
    void Remove(const T& item) {
        if (const auto found = std::ranges::find(items, item); found != items.end()) items.erase(found);
    }

    void Clear() { items.clear(); }

private:
    std::list<T> items;
};

}  // namespace velmor
