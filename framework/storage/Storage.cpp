/*
 * Builds the reading and writing helpers of a storage on two primitives that a subclass supplies,
 * `ReadBytes` and `Store`. Binary writes gather in memory and reach `Store` in one piece.
 * Encrypted reads add `Decipher` and text reads add UTF-8 decoding, so a missing key passes
 * through each layer as none.
 */
#include "framework/storage/Storage.h"

#include "platform/core/Log.h"

namespace velmor {
namespace {

std::optional<QString> ToText(const std::optional<QByteArray>& bytes) {
    return bytes ? std::optional(QString::fromUtf8(QByteArrayView(*bytes))) : std::nullopt;
}

}  // namespace

bool Storage::WriteBinary(const QString& key, const std::function<void(BinaryWriter&)>& callbackWrite) {
    BinaryWriter writer;
    try {
        // Nothing is stored until the callback has returned, so one that throws midway leaves the
        // key's earlier value as it was.
        callbackWrite(writer);
    } catch (const std::exception& error) {
        Log::Error("Cannot write {0}/{1}: {2}", rootKeyName, key, error.what());
        return false;
    }
    return Store(key, writer.Bytes());
}

std::optional<QByteArray> Storage::ReadEncBytes(const QString& key) {
    const auto bytes = ReadBytes(key);
    return bytes ? Decipher(*bytes) : std::nullopt;
}

std::optional<QString> Storage::ReadString(const QString& key) {
    return ToText(ReadBytes(key));
}

std::optional<QString> Storage::ReadEncString(const QString& key) {
    return ToText(ReadEncBytes(key));
}

bool Storage::ReadBinary(const QString& key, const std::function<void(BinaryReader&)>& callbackRead) {
    const auto bytes = ReadBytes(key);
    if (!bytes) return false;
    BinaryReader reader(*bytes);
    try {
        callbackRead(reader);
    } catch (const std::exception& error) {
        Log::Error("Cannot read {0}/{1}: {2}", rootKeyName, key, error.what());
        return false;
    }
    return true;
}

}  // namespace velmor
