#include "model/store/TableStore.h"

#include <limits>
#include <map>
#include <set>
#include <typeindex>

#include "framework/config/BaseConfig.h"
#include "framework/storage/DataCache.h"
#include "framework/storage/Hash.h"
#include "framework/storage/SerializableDictionary.h"
#include "platform/core/AppWide.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/device/Folders.h"

namespace velmor {
namespace {

constexpr const char* DirectoryName = "__Data";
constexpr const char* VersionTableKey = "VersionTable";
constexpr const char* MasterTimestampKey = "model_timestamp";

/// When each table was last refreshed, by the name of its row type.
using VersionTable = SerializableDictionary<QString, qint64>;

struct Store {
    template <class Data>
    bool Write(const Data& data, const QString& key, const QString& description) {
        const bool isWritten = storage.Set(data, key, std::numeric_limits<int>::max(), true);
        if (!isWritten) Log::Error("Failed to save {0}", description);
        return isWritten;
    }

    /// On the disk a timestamp must not run ahead of the rows, or the server would never send them again.
    template <class Data>
    void WriteTimestamp(const Data& data, const QString& key) {
        if (unsavedTables.empty()) Write(data, key, key);
    }

    /// Hands the entry, if there is one, to `parse`. False when that could not read it; the entry is then gone.
    template <class Parse>
    bool Read(const QString& key, const QString& description, Parse parse) {
        try {
            if (const auto document = storage.GetBytes(key)) parse(*document);
            return true;
        } catch (const JsonError& error) {
            Log::Error("Dropped {0}, which cannot be read: {1}", description, error.what());
            storage.Delete(key);
            return false;
        }
    }

    /// Read once a run.
    VersionTable& LoadVersionTable() {
        if (!versionTable) {
            versionTable.emplace();
            Read(VersionTableKey, VersionTableKey,
                 [this](const QByteArray& document) { versionTable = Json::Parse<VersionTable>(document); });
        }
        return *versionTable;
    }

    void SaveVersionTable() {
        if (versionTable) WriteTimestamp(Json::Serialize(*versionTable), VersionTableKey);
    }

    /// Only the table in memory: the entry on the disk goes with the rest of the file cache.
    void ClearVersionTable() { versionTable.reset(); }

    DataCache storage{DirectoryName, true};
    /// The live tables, each made on its first use.
    std::map<std::type_index, std::unique_ptr<StoredTable>> memcache;
    /// With `DisableDbCache` every access has a table of its own, which callers may still be reading.
    std::vector<std::unique_ptr<StoredTable>> uncachedTables;
    /// The keys of the tables whose latest rows the disk refused.
    std::set<QString> unsavedTables;
    std::optional<VersionTable> versionTable;
    qint64 masterTimestamp = 0;
};

}  // namespace

StoredTable::StoredTable(const std::type_info& rowType)
    : ModelName(TypeName(rowType)), DBkey(Hash::Generate("Velmor." + ModelName)) {}

void StoredTable::Load() {
    if (std::exchange(isLoaded, true)) return;
    if (!AppWide<Store>().Read(DBkey, ModelName, [this](const QByteArray& document) { Parse(document); })) DropRows();
}

void StoredTable::Save() {
    isLoaded = true;
    Store& store = AppWide<Store>();
    store.unsavedTables.erase(DBkey);
    if (!store.Write(Serialize(), DBkey, ModelName)) store.unsavedTables.insert(DBkey);
}

void StoredTable::Clear() {
    DropRows();
    isLoaded = true;
    AppWide<Store>().storage.Delete(DBkey);
}

void StoredTable::Unload() {
    DropRows();
    isLoaded = false;
}

qint64 StoredTable::Timestamp() const {
    return AppWide<Store>().LoadVersionTable().TryGetValue(ModelName).value_or(0);
}

void StoredTable::SetTimestamp(qint64 timestamp) {
    Store& store = AppWide<Store>();
    store.LoadVersionTable().Set(ModelName, timestamp);
    store.SaveVersionTable();
}

StoredTable& TableStore::Table(const std::type_info& rowType, std::unique_ptr<StoredTable> (*make)()) {
    Store& store = AppWide<Store>();
    if constexpr (BaseConfig::DisableDbCache) return *store.uncachedTables.emplace_back(make());

    auto& table = store.memcache[rowType];
    if (!table) table = make();
    return *table;
}

void TableStore::DeleteAll() {
    Store& store = AppWide<Store>();
    store.ClearVersionTable();
    store.unsavedTables.clear();
    for (const auto& [rowType, table] : store.memcache) table->Unload();
    store.storage.Clear();
    Log::Info("Removed: {0}", Folders::Data());
}

qint64 TableStore::MasterTimestamp() {
    Store& store = AppWide<Store>();
    if (store.masterTimestamp == 0) store.masterTimestamp = store.storage.GetLong(MasterTimestampKey);
    return store.masterTimestamp;
}

void TableStore::RaiseMasterTimestamp(qint64 timestamp) {
    if (timestamp <= MasterTimestamp()) return;
    Store& store = AppWide<Store>();
    store.masterTimestamp = timestamp;
    store.WriteTimestamp(timestamp, MasterTimestampKey);
}

}  // namespace velmor
