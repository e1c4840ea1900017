/*
 * Turns encrypted bytes into plain ones with a key and an initialization vector taken from the
 * build's configuration. A new key replaces only the key; the vector stays the same.
 */
#include "server/Decryptor.h"

#include "framework/config/BaseConfig.h"
#include "platform/codec/Aes.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

/// Empty for a text that is not Base64.
QByteArray DecodeKey(const QString& encodedKey) {
    // Strict decoding rejects stray characters, which Qt would otherwise skip, giving a different
    // key; hence the trim first.
    const auto result =
        QByteArray::fromBase64Encoding(encodedKey.toUtf8().trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? result.decoded : QByteArray();
}

}  // namespace

Decryptor::Decryptor() : key(BaseConfig::InitialKey()), iv(BaseConfig::InitialIV()) {}

bool Decryptor::IsUsableKey(const QString& encodedKey) {
    return Aes::IsKeySize(DecodeKey(encodedKey).size());
}

void Decryptor::LoadKey(const QString& encodedKey) {
    // Unchecked: text that is not Base64 leaves an empty key, so test it with `IsUsableKey` first.
    key = DecodeKey(encodedKey);
}

std::optional<QByteArray> Decryptor::Decrypt(const QByteArray& bytes, QString* cipherError) const {
    if (bytes.isEmpty()) {
        Log::Error("Failed to decrypt. Encrypted Data is empty.");
        return std::nullopt;
    }
    return Aes::Decrypt(bytes, key, iv, cipherError);
}

}  // namespace velmor
