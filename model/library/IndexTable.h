#pragma once

#include <functional>
#include <map>

#include <QString>

#include "platform/core/OptionalList.h"

namespace velmor {

/// One named index of the table of `T`, keyed by a number or by a text: the getter of the other kind stays empty.
template <class T>
struct IndexTable {
    std::map<quint64, T> intDictionary;
    std::function<quint64(const T&)> intKeyGetter;
    std::map<QString, T> stringDictionary;
    std::function<QString(const T&)> stringKeyGetter;

    /// Refills the index in table order; of rows that share a key, the first is kept.
    void Build(const OptionalList<T>& rows) {
        intDictionary.clear();
        stringDictionary.clear();
        for (const T& row : rows) {
            if (intKeyGetter) intDictionary.emplace(intKeyGetter(row), row);
            if (stringKeyGetter) stringDictionary.emplace(stringKeyGetter(row), row);
        }
    }
};

}  // namespace velmor
