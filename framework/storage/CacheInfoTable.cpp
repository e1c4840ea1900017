/*
 * Keeps the descriptions of cached entries in memory by name and mirrors them to one binary file.
 * Lookups through `GetCacheInfo` and `FindLoaded` read the file on demand, and an id counter other
 * than 0 counts as loaded. Setting an entry writes the whole table and takes the change back if
 * that fails. A wrong magic number or too old a version clears the storage, whereas impossible
 * values further on raise an error.
 */
#include "framework/storage/CacheInfoTable.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

constexpr int FirstVersionWithCompression = 3;
constexpr int FirstVersionWithEncryption = 4;
/// Far more ids than an app hands out, and far from overflowing.
constexpr int MaxPlausibleId = 1 << 30;

}  // namespace

bool CacheInfo::IsLifetimeOver() const {
    if (lifetime == IDataCache::Forever) return false;
    const qint64 age = timestamp.msecsTo(Clock::UtcNow());
    // Both ends count as alive: a lifetime of 60 lasts up to and including 60000 ms. A negative
    // age, from a timestamp ahead of the clock, counts as expired. The `LL` makes the product
    // 64-bit, as a lifetime of 3000000 would overflow a 32-bit int.
    if (age >= 0 && age <= lifetime * 1000LL) return false;
    Log::Warning("Cache[{0}] has been expired.", name);
    return true;
}

std::optional<CacheInfo> CacheInfoTable::GetCacheInfo(const QString& name) {
    // Answers with nothing when the load reports failure, even if the entry is in memory;
    // `FindLoaded` searches whatever is there.
    return Load() ? Find(name) : std::nullopt;
}

std::optional<CacheInfo> CacheInfoTable::FindLoaded(const QString& name) {
    Load();
    return Find(name);
}

std::optional<CacheInfo> CacheInfoTable::Find(const QString& name) const {
    const auto entry = cacheInfoList.find(name);
    return entry == cacheInfoList.end() ? std::nullopt : std::optional(entry->second);
}

bool CacheInfoTable::Load() {
    // A counter of 0 means that nothing was loaded or that the file itself held 0; either way the
    // file is read again.
    if (lastCacheInfoId != 0) return true;
    Log::Info("GetCacheInfo: Load from Storage");
    // Of a damaged table, the entries before the damage are kept.
    return storage.ReadBinary(FileName, [this](BinaryReader& reader) { ReadCallback(reader); });
}

std::vector<CacheInfo> CacheInfoTable::GetAllCacheInfo() const {
    std::vector<CacheInfo> all;
    all.reserve(cacheInfoList.size());
    for (const auto& [name, info] : cacheInfoList) all.push_back(info);
    return all;
}

int CacheInfoTable::SetCacheInfo(const QString& name, qint64 version, int lifetime, bool compression, bool encryption) {
    // Loading comes first for two reasons: a known name keeps its id, and the save below rewrites
    // the whole file, which would lose entries not yet read.
    const auto known = FindLoaded(name);
    if (known)
        cacheInfoList[name] = {known->id, version, Clock::UtcNow(), name, lifetime, compression, encryption};
    else
        AddNewCacheInfo(name, version, lifetime, compression, encryption);
    if (Save()) return cacheInfoList[name].id;

    // Memory must not promise what storage lacks, so the earlier entry returns, or none if the
    // name was new. The id counter is not put back.
    cacheInfoList.erase(name);
    if (known) cacheInfoList[name] = *known;
    return -1;
}

void CacheInfoTable::AddNewCacheInfo(const QString& name, qint64 version, int lifetime, bool compression,
                                     bool encryption) {
    cacheInfoList[name] = {IncrementId(), version, Clock::UtcNow(), name, lifetime, compression, encryption};
}

void CacheInfoTable::RemoveCacheInfo(const QString& name) {
    // An unknown name causes no write.
    if (cacheInfoList.erase(name) > 0) Save();
}

void CacheInfoTable::ResetCache() {
    Log::Info("Reset Cache");
    cacheInfoList.clear();
    lastCacheInfoId = 0;
    storage.Clear();
}

bool CacheInfoTable::Save() {
    return storage.WriteBinary(FileName, [this](BinaryWriter& writer) { WriteCallback(writer); });
}

void CacheInfoTable::WriteCallback(BinaryWriter& writer) const {
    // Order and widths must match `ReadCallback`. A further field needs a higher version and a
    // guarded read there, like the two flags.
    writer.Int32(MagicNumber);
    writer.Int32(Version);
    writer.Int32(lastCacheInfoId);
    writer.Int32(static_cast<qint32>(cacheInfoList.size()));
    for (const auto& [name, info] : cacheInfoList) {
        writer.Int32(info.id);
        writer.Int64(info.version);
        writer.Int64(Clock::ToTicks(info.timestamp));
        writer.String(name);
        writer.Int32(info.lifetime);
        writer.Bool(info.compression);
        writer.Bool(info.encryption);
    }
}

void CacheInfoTable::ReadCallback(BinaryReader& reader) {
    cacheInfoList.clear();
    if (reader.Int32() != MagicNumber) {
        Log::Error("CacheInfoTable::ReadCallback: MagicNumber is mismatch.");
        return ResetCache();
    }
    const qint32 version = reader.Int32();
    if (version < MinVersion) {
        Log::Error("CacheInfoTable::ReadCallback: Version is incompatible[{0}:{1}]", version, Version);
        return ResetCache();
    }
    const qint32 lastId = reader.Int32();
    // Checked before the assignment, so that an impossible value never reaches the counter.
    if (lastId < 0 || lastId > MaxPlausibleId) throw BinaryError("The last id is impossible.");
    // Set before the entries are read: if one of them is damaged, a counter above 0 still marks
    // the table as loaded with the entries before it.
    lastCacheInfoId = lastId;

    // Two entries with one id, now or after the next `Set`, would answer with each other's bytes.
    std::set<int> ids;
    // A count of zero or less reads no entries.
    for (int count = reader.Int32(); count > 0; --count) {
        CacheInfo info;
        info.id = reader.Int32();
        // With a last id of 5, the ids 1 to 5 pass once each, while 0, 6 or a second 3 end the
        // reading.
        if (info.id < 1 || info.id > lastId || !ids.insert(info.id).second) throw BinaryError("An id is impossible.");
        info.version = reader.Int64();
        const qint64 ticks = reader.Int64();
        if (ticks < 0) throw BinaryError("A timestamp is impossible.");
        info.timestamp = Clock::FromTicks(ticks);
        info.name = reader.String();
        info.lifetime = reader.Int32();
        // A version 3 file has the compression flag but no encryption flag. Reading a flag that
        // was not written would shift every field after it.
        if (version >= FirstVersionWithCompression) info.compression = reader.Bool();
        if (version >= FirstVersionWithEncryption) info.encryption = reader.Bool();
        // Stored only when complete, so an entry that breaks off halfway never enters the table.
        // Of two entries with one name, the later stays.
        cacheInfoList[info.name] = info;
    }
}

}  // namespace velmor
