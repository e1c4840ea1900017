#include "framework/storage/DataCache.h"

#include "framework/storage/FileStorage.h"
#include "framework/storage/Hash.h"
#include "framework/storage/MemoryStorage.h"
#include "platform/codec/Lz4.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

constexpr qsizetype FooterSize = sizeof(qint32);
/// A slower search than the fast default buys smaller files; the reader is the same for every level.
constexpr int CompressionLevel = 5;

/// An LZ4 block followed by the original length.
std::optional<QByteArray> Compress(const QByteArray& bytes) {
    const auto block = Lz4::Compress(bytes, CompressionLevel);
    if (!block) return std::nullopt;
    BinaryWriter footer;
    footer.Int32(static_cast<qint32>(bytes.size()));
    return *block + footer.Bytes();
}

std::optional<QByteArray> Decompress(QByteArrayView payload) {
    if (payload.size() < FooterSize) return std::nullopt;
    return Lz4::Decompress(payload.chopped(FooterSize), BinaryReader(payload.last(FooterSize)).Int32());
}

std::unique_ptr<Storage> MakeStorage(const QString& rootKeyName, bool useFileStorage) {
    if (useFileStorage) return std::make_unique<FileStorage>(rootKeyName);
    return std::make_unique<MemoryStorage>(rootKeyName);
}

/// Where the bytes of an entry wait while it changes its encoding. Each encoding has a place of its own, so the table
/// tells whether what lies there counts.
QString StagingKey(const CacheInfo& info) {
    return Format("{0}.next{1}{2}", info.id, info.compression ? "-lz4" : "", info.encryption ? "-aes" : "");
}

bool IsUsable(const QString& key, const char* operation) {
    if (key.isEmpty()) Log::Error("Cache::{0} : CacheKey is empty.", operation);
    return !key.isEmpty();
}

}  // namespace

DataCache::DataCache(const QString& rootKeyName, bool useFileStorage)
    : DataCache(MakeStorage(rootKeyName, useFileStorage)) {}

DataCache::DataCache(std::unique_ptr<Storage> storage) : cacheStorage(std::move(storage)) {}

bool DataCache::Exists(const QString& key) {
    return GetCacheInfo(key).has_value();
}

std::optional<QByteArray> DataCache::GetBytes(const QString& key) {
    const auto info = GetCacheInfo(key);
    if (!info) return std::nullopt;

    const QString payloadKey = cacheStorage->ReadBytes(StagingKey(*info)) ? StagingKey(*info) : info->PayloadKey();
    auto bytes = info->encryption ? cacheStorage->ReadEncBytes(payloadKey) : cacheStorage->ReadBytes(payloadKey);
    if (bytes && info->compression) bytes = Decompress(*bytes);
    if (!bytes) Drop(info->name);
    return bytes;
}

void DataCache::Delete(const QString& key) {
    if (IsUsable(key, "Delete")) Drop(Hash::Generate(key));
}

void DataCache::Clear() {
    cacheTable.ResetCache();
}

bool DataCache::Store(const QByteArray& bytes, const QString& key, int lifetime, bool encryption) {
    if (!IsUsable(key, "Set")) return false;
    const QString name = Hash::Generate(key);
    const auto compressed = bytes.size() > CompressionThreashold ? Compress(bytes) : std::nullopt;
    const QByteArray& payload = compressed ? *compressed : bytes;

    const auto write = [&](const QString& storageKey) {
        return encryption ? cacheStorage->WriteEnc(storageKey, payload) : cacheStorage->Write(storageKey, payload);
    };

    // The app may die, or the disk fill up, between any two writes. So the bytes go first and the table second, and
    // bytes in another encoding replace the old ones only once the table has announced it.
    const auto known = cacheTable.FindLoaded(name);
    const CacheInfo next{
        .id = known ? known->id : cacheTable.NextId(), .compression = compressed.has_value(), .encryption = encryption};
    const bool isRecoded = known && StagingKey(*known) != StagingKey(next);
    const QString firstPlace = isRecoded ? StagingKey(next) : next.PayloadKey();
    if (!write(firstPlace)) return false;
    if (!isRecoded) cacheStorage->Delete(StagingKey(next));

    if (cacheTable.SetCacheInfo(name, 0, lifetime, next.compression, encryption) < 0) {
        if (isRecoded || !known) cacheStorage->Delete(firstPlace);
        return false;
    }
    if (isRecoded) {
        cacheStorage->Delete(StagingKey(*known));
        if (write(next.PayloadKey())) cacheStorage->Delete(firstPlace);
    }
    return true;
}

std::optional<CacheInfo> DataCache::GetCacheInfo(const QString& key) {
    if (!IsUsable(key, "Get")) return std::nullopt;
    auto info = cacheTable.GetCacheInfo(Hash::Generate(key));
    if (!info || !info->IsLifetimeOver()) return info;
    Drop(info->name);
    return std::nullopt;
}

void DataCache::Drop(const QString& name) {
    const auto info = cacheTable.GetCacheInfo(name);
    if (!info) return;
    cacheStorage->Delete(info->PayloadKey());
    cacheStorage->Delete(StagingKey(*info));
    cacheTable.RemoveCacheInfo(name);
}

}  // namespace velmor
