/*
 * Binds one key and IV to the AES codec and treats its failures in two ways: encryption raises,
 * while decryption logs and answers none, so that callers can take unreadable data as missing.
 */
#include "framework/storage/Crypt.h"

#include <stdexcept>

#include "framework/config/BaseConfig.h"
#include "platform/codec/Aes.h"
#include "platform/core/Log.h"

namespace velmor {

Crypt::Crypt() : Crypt(BaseConfig::FileKey(), BaseConfig::FileIV()) {}

QByteArray Crypt::Encrypt(const QByteArray& originalBytes) const {
    // `Aes::Encrypt` reports failure only as an empty result, so a missing key or IV is caught
    // first and gets its own message.
    if (key.isEmpty()) throw std::invalid_argument("Key is null");
    if (iv.isEmpty()) throw std::invalid_argument("IV is null");
    const auto cipher = Aes::Encrypt(originalBytes, key, iv);
    if (!cipher) throw std::invalid_argument("Key or IV has a wrong size");
    return *cipher;
}

std::optional<QByteArray> Crypt::Decrypt(const QByteArray& encryptedData) const {
    auto plain = Aes::Decrypt(encryptedData, key, iv);
    if (!plain) Log::Error("Failed to decrypt. Encrypted Data is {0}.", encryptedData.isEmpty() ? "empty" : "damaged");
    return plain;
}

}  // namespace velmor
