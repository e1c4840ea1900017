/*
 * Keeps blocks in a map beside a running total of their sizes, and numbers each successful read
 * and each write to know which block was used last.
 */
#include "framework/storage/MemoryStorage.h"

#include "platform/core/Log.h"

namespace velmor {

std::optional<QByteArray> MemoryStorage::ReadBytes(const QString& key) {
    const auto entry = buffer.find(key);
    if (entry == buffer.end()) return std::nullopt;
    entry->second.lastUse = ++uses;
    return entry->second.bytes;
}

void MemoryStorage::Delete(const QString& key) {
    if (const auto entry = buffer.extract(key)) usedMemCacheSize -= entry.mapped().bytes.size();
}

void MemoryStorage::Clear() {
    buffer.clear();
    usedMemCacheSize = 0;
}

bool MemoryStorage::Store(const QString& key, const QByteArray& bytes) {
    // Takes a replaced block's size off the total before the new size is added.
    Delete(key);
    buffer[key] = {bytes, ++uses};
    usedMemCacheSize += bytes.size();
    if (usedMemCacheSize > maxMemCacheSize) Evict();
    return true;
}

void MemoryStorage::Evict() {
    // Use numbers are unique, so no block hides another here. The keys are copies and outlive the
    // deletions below.
    std::map<qint64, QString> oldestFirst;
    for (const auto& [key, entry] : buffer) oldestFirst[entry.lastUse] = key;
    for (const auto& [lastUse, key] : oldestFirst) {
        // At the default limit this stops at 524288 bytes or less. The newest block goes last, but
        // it goes too if it alone is larger.
        if (usedMemCacheSize <= maxMemCacheSize / 2) return;
        Delete(key);
        Log::Warning("MemoryStorage::GC : delete data[{0}]. buffer size reduced to {1} bytes", key, usedMemCacheSize);
    }
}

}  // namespace velmor
