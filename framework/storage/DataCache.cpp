#include "framework/storage/DataCache.h"

#include "framework/storage/FileStorage.h"
#include "framework/storage/Hash.h"
#include "framework/storage/MemoryStorage.h"
#include "platform/codec/Lz4.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

constexpr qsizetype FooterSize = sizeof(qint32);

/// An LZ4 block followed by the original length.
std::optional<QByteArray> Compress(const QByteArray& bytes) {
    const auto block = Lz4::Compress(bytes);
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

    const QString payloadKey = info->PayloadKey();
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

    const auto known = cacheTable.GetCacheInfo(name);
    const QString payloadKey = known ? known->PayloadKey() : QString::number(cacheTable.NextId());
    const auto writeEntry = [&] {
        return cacheTable.SetCacheInfo(name, 0, lifetime, compressed.has_value(), encryption) > 0;
    };
    const auto writePayload = [&] {
        return encryption ? cacheStorage->WriteEnc(payloadKey, payload) : cacheStorage->Write(payloadKey, payload);
    };

    // The entry fits the old bytes and the new ones alike, so a full disk need not cost the old ones.
    if (known && known->compression == compressed.has_value() && known->encryption == encryption)
        return writePayload() && writeEntry();

    // The app may die between the two writes, and the table must not then describe other bytes: those of another
    // encoding, or those that a lost table left under the same id.
    cacheStorage->Delete(payloadKey);
    const bool isStored = writeEntry() && writePayload();
    if (!isStored) Drop(name);
    return isStored;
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
    cacheTable.RemoveCacheInfo(name);
}

}  // namespace velmor
