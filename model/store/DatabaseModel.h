#pragma once

#include "model/store/ListQueries.h"
#include "model/store/TableStore.h"
#include "platform/codec/Json.h"

namespace velmor {

/// The root of every row type.
struct ModelBase {
    quint64 id = 0;

    /// When the master data was last refreshed, in Unix seconds of the server; 0 before the first refresh.
    static qint64 Timestamp() { return TableStore::MasterTimestamp(); }
    /// Only ever moves that time forward. Not to be confused with a table's own `SetTimestamp`.
    static void RaiseTimestamp(qint64 timestamp) { TableStore::RaiseMasterTimestamp(timestamp); }

    bool operator==(const ModelBase&) const = default;
};

/// Gives the record `T` its table: an ordered list of rows that is kept in memory and written whole on every change.
///
/// A table that was never stored is absent and reads as empty. Look-ups give copies, so a change to one reaches the
/// table only through `ReplaceById`.
template <class T = void>
struct DatabaseModel : ModelBase {
    /// The live table: the reference is good for the whole run and shows every later write. References to its rows
    /// are not, so copy a row to keep it across a wait.
    static const OptionalList<T>& GetAll() { return Loaded().data; }
    static int Count() { return GetAll().Count(); }
    static bool Exists() { return !GetAll().IsAbsent(); }

    static std::optional<T> GetFirst() { return GetAll().empty() ? std::nullopt : std::optional(GetAll().front()); }
    static std::optional<T> GetLast() { return GetAll().empty() ? std::nullopt : std::optional(GetAll().back()); }
    static std::optional<T> FindById(quint64 id) { return FindBy(&ModelBase::id, id); }

    /// In table order; absent when no id is given.
    static OptionalList<T> FindByIds(const std::vector<quint64>& ids) {
        if (ids.empty()) return {};
        return Where(GetAll(), [&](const T& row) { return std::ranges::find(ids, row.ModelBase::id) != ids.end(); });
    }

    /// An absent list changes nothing; an empty one is stored.
    static void ReplaceAll(OptionalList<T> rows) {
        if (rows.IsAbsent()) return;
        ListWrapper& table = Unloaded();
        table.data = std::vector<T>(std::move(rows));
        table.Save();
    }

    static void ReplaceAll(T row) { ReplaceAll(std::vector<T>{std::move(row)}); }

    /// Each row takes the place of the stored one with its id; the others are appended.
    static void ReplaceAllById(const OptionalList<T>& rows) { MergeBy(&ModelBase::id, rows); }
    static void ReplaceById(const T& row) { ReplaceAllById({row}); }

    static void Add(const T& row) { AddRange({row}); }

    static void AddRange(std::vector<T> rows) {
        if (rows.empty()) return;
        ListWrapper& table = Loaded();
        table.data.insert(table.data.end(), rows.begin(), rows.end());
        table.Save();
    }

    /// A row whose id is one above the largest stored. It is not added, so the next one gets the same id.
    static T Create() {
        quint64 largest = 0;
        for (const ModelBase& row : GetAll()) largest = std::max(largest, row.id);
        T row;
        row.ModelBase::id = largest + 1;
        return row;
    }

    /// Removes every row with that id. The table is absent once its last row has gone.
    static void DeleteById(quint64 id) {
        auto rest = Where(GetAll(), [id](const ModelBase& row) { return row.id != id; });
        if (rest.Count() == Count()) return;
        rest.empty() ? Clear() : ReplaceAll(std::move(rest));
    }

    static void Delete(const T& row) { DeleteById(row.ModelBase::id); }

    static void Clear() { Unloaded().Clear(); }
    /// The next read takes the table from the disk again.
    static void ClearCache() { Unloaded().Unload(); }

    /// When this table was last refreshed, in Unix seconds of the server; 0 when it never was.
    static qint64 GetTimestamp() { return Unloaded().Timestamp(); }
    static void SetTimestamp(qint64 timestamp) { Unloaded().SetTimestamp(timestamp); }

    T Clone() const { return static_cast<const T&>(*this); }

    bool operator==(const DatabaseModel&) const = default;

protected:
    /// The first row whose `field` equals `value`.
    template <class Field, class Value>
    static std::optional<T> FindBy(Field field, const Value& value) {
        return FirstWhere(GetAll(), [&](const T& row) { return row.*field == value; });
    }

    /// Each row takes the place of the first stored one with the same `key`. New rows are appended without being
    /// matched against each other.
    template <class Key>
    static void MergeBy(Key key, const OptionalList<T>& rows) {
        if (rows.IsAbsent()) return;
        ListWrapper& table = Loaded();
        if (table.data.IsAbsent()) return ReplaceAll(rows);

        const auto storedCount = std::ssize(table.data);
        for (const T& row : rows) {
            const auto storedEnd = table.data.begin() + storedCount;
            const auto match =
                std::find_if(table.data.begin(), storedEnd, [&](const T& stored) { return stored.*key == row.*key; });
            if (match != storedEnd)
                *match = row;
            else
                table.data.push_back(row);
        }
        table.Save();
    }

    /// The live rows, to put in another order; the disk learns of it with the next write.
    static OptionalList<T>& Rows() { return Loaded().data; }

private:
    /// The table, and the shape of its document: the object whose one member "data" is the list of rows.
    struct ListWrapper final : StoredTable {
        ListWrapper() : StoredTable(typeid(T)) {}

        void Parse(const QByteArray& document) override { Json::Read(JsonDocument(document).Root(), *this); }
        QByteArray Serialize() const override { return Json::Serialize(*this); }
        void DropRows() override { data = OptionalList<T>(); }

        OptionalList<T> data;

        VELMOR_FIELDS(data)
    };

    /// The table as it is, for operations that need none of its rows.
    static ListWrapper& Unloaded() {
        return static_cast<ListWrapper&>(
            TableStore::Table(typeid(T), [] { return std::unique_ptr<StoredTable>(new ListWrapper); }));
    }

    static ListWrapper& Loaded() {
        ListWrapper& table = Unloaded();
        table.Load();
        return table;
    }
};

/// The store as a whole: `DatabaseModel<>::DeleteAll()`.
template <>
struct DatabaseModel<void> {
    /// Makes every table absent and forgets every table's timestamp.
    static void DeleteAll() { TableStore::DeleteAll(); }
};

}  // namespace velmor
