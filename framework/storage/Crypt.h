#pragma once

#include <optional>

#include <QByteArray>

namespace velmor {

/// The cipher of cached files: AES in CBC mode with PKCS7 padding, with neither IV nor length in the output.
class Crypt {
public:
    /// Takes the file key and IV of the settings.
    Crypt();
    Crypt(QByteArray key, QByteArray iv) : key(std::move(key)), iv(std::move(iv)) {}

    /// Raises `std::invalid_argument` when the key or the IV is missing or of no AES size.
    QByteArray Encrypt(const QByteArray& originalBytes) const;
    /// None, after a log line, for data that is empty, damaged or from another key.
    std::optional<QByteArray> Decrypt(const QByteArray& encryptedData) const;

private:
    QByteArray key;
    QByteArray iv;
};

}  // namespace velmor
