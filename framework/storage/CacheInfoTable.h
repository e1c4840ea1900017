#pragma once

#include <map>

#include <QDateTime>

#include "framework/storage/IDataCache.h"
#include "framework/storage/Storage.h"

namespace velmor {

/// What a data cache knows about one entry.
struct CacheInfo {
    int id = 0;
    qint64 version = 0;
    /// When the entry was last set.
    QDateTime timestamp;
    /// The hash of the key.
    QString name;
    int lifetime = IDataCache::Forever;
    bool compression = false;
    bool encryption = true;

    /// Also true when the clock has been turned back to before the entry was set.
    bool IsLifetimeOver() const;
    /// The storage key of the entry's bytes.
    QString PayloadKey() const { return QString::number(id); }
};

/// The entries of a data cache. They are read from the storage on first use and written back whole on every change.
class CacheInfoTable {
public:
    static constexpr qint32 MagicNumber = Storage::ToMagicNumber('c', 'a', 't', 'b');
    static constexpr qint32 Version = 4;
    static constexpr qint32 MinVersion = 2;
    static constexpr const char* FileName = "table";

    explicit CacheInfoTable(Storage& storage) : storage(storage) {}

    /// Reads the table on first use. A read that fails answers none, also for an entry read before the damage.
    std::optional<CacheInfo> GetCacheInfo(const QString& name);
    /// The entry as the table holds it, after the same first read, whose failure does not count here: the entries
    /// read before the damage are what the next write keeps, so they decide which id a renewed entry has.
    std::optional<CacheInfo> FindLoaded(const QString& name);
    std::vector<CacheInfo> GetAllCacheInfo() const;
    /// Adds or renews the entry and answers its id; -1, with the entry as it was, when the table could not be written.
    int SetCacheInfo(const QString& name, qint64 version, int lifetime, bool compression, bool encryption);
    void RemoveCacheInfo(const QString& name);
    /// Forgets every entry and empties the storage.
    void ResetCache();

    /// The id that the next new entry gets. Ids are not reused until the table is reset.
    int NextId() const { return lastCacheInfoId + 1; }

private:
    int IncrementId() { return ++lastCacheInfoId; }
    /// An entry under the next id, in memory only.
    void AddNewCacheInfo(const QString& name, qint64 version, int lifetime, bool compression, bool encryption);
    /// False when the table had to be read and could not be.
    bool Load();
    std::optional<CacheInfo> Find(const QString& name) const;
    bool Save();
    void WriteCallback(BinaryWriter& writer) const;
    void ReadCallback(BinaryReader& reader);

    Storage& storage;
    /// 0 until the table has been read or has had an entry.
    int lastCacheInfoId = 0;
    std::map<QString, CacheInfo> cacheInfoList;
};

}  // namespace velmor
