#pragma once

#include "framework/storage/Crypt.h"
#include "framework/storage/Storage.h"

namespace velmor {

/// One file for each key in a folder of the app's cache, which the system may empty at any time. A key may hold "/".
class FileStorage : public Storage {
public:
    using Storage::Storage;

    /// Ends in "/".
    QString SaveDirectory() const;
    QString GeneratePath(const QString& key) const { return SaveDirectory() + key; }

    std::optional<QByteArray> ReadBytes(const QString& key) override;
    void Delete(const QString& key) override;
    void Clear() override;

private:
    bool Store(const QString& key, const QByteArray& bytes) override;
    QByteArray Encipher(const QByteArray& bytes) const override { return crypt.Encrypt(bytes); }
    std::optional<QByteArray> Decipher(const QByteArray& bytes) const override { return crypt.Decrypt(bytes); }

    Crypt crypt;
};

}  // namespace velmor
