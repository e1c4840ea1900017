#pragma once

#include <optional>

#include "model/library/IndexTable.h"
#include "platform/core/AppWide.h"

namespace velmor {

/// Named indexes over the table of the row type `T`, for look-ups by a key that spare a scan. The indexes are built
/// from the table at the first look-up after an index is added, and picture it as it was then: after a write, clear
/// them and add them again.
template <class T>
class DatabaseIndexes {
public:
    static void CreateIndex(const QString& name, std::function<quint64(const T&)> keyGetter) {
        State& state = Held();
        state.indexList[name] = {.intKeyGetter = std::move(keyGetter)};
        state.isIndexInitialized = false;
    }

    static void CreateIndex(const QString& name, std::function<QString(const T&)> keyGetter) {
        State& state = Held();
        state.indexList[name] = {.stringKeyGetter = std::move(keyGetter)};
        state.isIndexInitialized = false;
    }

    /// Removes every index of the table.
    static void ClearIndex() { Held() = {}; }

    static bool ExistsIndexTable(const QString& name) { return Held().indexList.contains(name); }

    static std::optional<T> FindByIndex(const QString& name, quint64 key) { return Find(name, key); }
    static std::optional<T> FindByIndex(const QString& name, const QString& key) { return Find(name, key); }

    static bool ExistsIndex(const QString& name, quint64 key) { return Find(name, key).has_value(); }
    static bool ExistsIndex(const QString& name, const QString& key) { return Find(name, key).has_value(); }

private:
    struct State {
        std::map<QString, IndexTable<T>> indexList;
        bool isIndexInitialized = false;
    };

    static State& Held() { return AppWide<State>(); }

    template <class Key>
    static std::optional<T> Find(const QString& name, const Key& key) {
        State& state = Held();
        if (!state.isIndexInitialized) {
            for (auto& [indexName, index] : state.indexList) index.Build(T::GetAll());
            state.isIndexInitialized = true;
        }
        const auto index = state.indexList.find(name);
        if (index == state.indexList.end()) return std::nullopt;

        const auto& dictionary = [&]() -> const auto& {
            if constexpr (std::is_same_v<Key, QString>)
                return index->second.stringDictionary;
            else
                return index->second.intDictionary;
        }();
        const auto row = dictionary.find(key);
        return row == dictionary.end() ? std::nullopt : std::optional(row->second);
    }
};

}  // namespace velmor
