#pragma once

#include <memory>

#include "framework/storage/CacheInfoTable.h"
#include "framework/storage/IDataCache.h"

namespace velmor {

/// The keyed, expiring byte cache: a table of entries and one payload for each, under one storage root.
/// An entry that has expired or cannot be read is dropped and counts as missing. A `Set` that fails or is cut short
/// leaves the entry whole, as it was or with the new bytes.
class DataCache : public IDataCache {
public:
    /// Blocks longer than this are stored compressed.
    static constexpr qsizetype CompressionThreashold = 524288;

    /// Reads nothing until the first access.
    DataCache(const QString& rootKeyName, bool useFileStorage);
    explicit DataCache(std::unique_ptr<Storage> storage);

    bool Exists(const QString& key) override;
    std::optional<QByteArray> GetBytes(const QString& key) override;
    void Delete(const QString& key) override;
    void Clear() override;

private:
    bool Store(const QByteArray& bytes, const QString& key, int lifetime, bool encryption) override;
    /// The key's entry, unless it has expired.
    std::optional<CacheInfo> GetCacheInfo(const QString& key);
    void Drop(const QString& name);

    std::unique_ptr<Storage> cacheStorage;
    CacheInfoTable cacheTable{*cacheStorage};
};

}  // namespace velmor
