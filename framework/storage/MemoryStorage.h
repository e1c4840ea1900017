#pragma once

#include <map>

#include "framework/storage/Storage.h"

namespace velmor {

/// Blocks in memory. A write that passes the size limit drops the least recently used ones down to half of it.
class MemoryStorage : public Storage {
public:
    static constexpr qsizetype DefaultSize = 1 << 20;

    explicit MemoryStorage(QString rootKeyName = "MemoryStorage") : Storage(std::move(rootKeyName)) {}
    explicit MemoryStorage(qsizetype cacheSize) : MemoryStorage() { maxMemCacheSize = cacheSize; }

    qsizetype UsedMemCacheSize() const { return usedMemCacheSize; }

    std::optional<QByteArray> ReadBytes(const QString& key) override;
    void Delete(const QString& key) override;
    void Clear() override;

private:
    struct CacheData {
        QByteArray bytes;
        /// A count of uses rather than a time, which could repeat or run backwards.
        qint64 lastUse = 0;
    };

    bool Store(const QString& key, const QByteArray& bytes) override;
    void Evict();

    std::map<QString, CacheData> buffer;
    qsizetype maxMemCacheSize = DefaultSize;
    qsizetype usedMemCacheSize = 0;
    qint64 uses = 0;
};

}  // namespace velmor
