#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

/// AES in CBC mode with PKCS7 padding. The key has 16, 24 or 32 bytes and the IV 16; other sizes give none.
namespace velmor::Aes {

constexpr qsizetype BlockSize = 16;

constexpr bool IsKeySize(qsizetype size) {
    return size == 16 || size == 24 || size == 32;
}

std::optional<QByteArray> Encrypt(QByteArrayView plain, QByteArrayView key, QByteArrayView iv);

/// None also when `cipher` is not whole blocks or its padding is wrong. The mode proves nothing about the key: about
/// one wrong key in 256 yields garbage instead of none. When given, `error` receives the cipher's reason for none.
std::optional<QByteArray> Decrypt(QByteArrayView cipher, QByteArrayView key, QByteArrayView iv,
                                  QString* error = nullptr);

}  // namespace velmor::Aes
