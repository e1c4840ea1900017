#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace velmor {

/// Decrypts answers with the build's initial key, or with the key that a login has sent since.
class Decryptor {
public:
    Decryptor();

    /// Whether `encodedKey` is the Base64 text of a key that the cipher takes.
    static bool IsUsableKey(const QString& encodedKey);
    void LoadKey(const QString& encodedKey);

    /// None for no bytes, which is logged, and when the cipher refuses the bytes or the key, which it says in
    /// `cipherError` when given.
    std::optional<QByteArray> Decrypt(const QByteArray& bytes, QString* cipherError = nullptr) const;

private:
    QByteArray key;
    QByteArray iv;
};

}  // namespace velmor
