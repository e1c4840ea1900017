#pragma once

#include <algorithm>
#include <stdexcept>

#include "platform/codec/Json.h"

namespace velmor {

/// A small map that is also a record: two parallel lists in the order of first insertion.
template <class K, class V>
class SerializableDictionary {
public:
    void Set(const K& key, V value) {
        if (const auto index = IndexOf(key)) {
            dicValue[*index] = std::move(value);
            return;
        }
        dickey.resize(Count());
        dicValue.resize(Count());
        dickey.push_back(key);
        dicValue.push_back(std::move(value));
    }

    /// Raises `std::out_of_range` for a missing key.
    V Get(const K& key) const {
        if (auto value = TryGetValue(key)) return *std::move(value);
        throw std::out_of_range("The key is not in the dictionary");
    }
    V operator[](const K& key) const { return Get(key); }

    /// `dictionary[key] = value` is `Set`; reading through it is `Get`, so that a missing key is no silent default.
    class Entry {
    public:
        Entry(SerializableDictionary& dictionary, const K& key) : dictionary(dictionary), key(key) {}
        Entry& operator=(V value) {
            dictionary.Set(key, std::move(value));
            return *this;
        }
        operator V() const { return dictionary.Get(key); }

    private:
        SerializableDictionary& dictionary;
        const K key;
    };
    Entry operator[](const K& key) { return {*this, key}; }

    std::optional<V> TryGetValue(const K& key) const {
        const auto index = IndexOf(key);
        return index ? std::optional<V>(dicValue[*index]) : std::nullopt;
    }

    bool HasKey(const K& key) const { return IndexOf(key).has_value(); }

    void Remove(const K& key) {
        const auto index = IndexOf(key);
        if (!index) return;
        dickey.erase(dickey.begin() + *index);
        dicValue.erase(dicValue.begin() + *index);
    }

    void Clear() {
        dickey.clear();
        dicValue.clear();
    }

    VELMOR_FIELDS(dickey, dicValue)

private:
    /// The lists of a damaged document may differ in length; only whole pairs count.
    size_t Count() const { return std::min(dickey.size(), dicValue.size()); }

    std::optional<size_t> IndexOf(const K& key) const {
        const size_t index = std::ranges::find(dickey, key) - dickey.begin();
        return index < Count() ? std::optional(index) : std::nullopt;
    }

    std::vector<K> dickey;
    std::vector<V> dicValue;
};

}  // namespace velmor
