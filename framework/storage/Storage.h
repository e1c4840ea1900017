#pragma once

#include <functional>
#include <optional>

#include "platform/codec/Binary.h"

namespace velmor {

/// A store of byte blocks by key, under one root. Failures are logged and answered with false or none.
class Storage {
public:
    explicit Storage(QString rootKeyName) : rootKeyName(std::move(rootKeyName)) {}
    virtual ~Storage() = default;

    static constexpr qint32 ToMagicNumber(char c0, char c1, char c2, char c3) {
        return c0 | c1 << 8 | c2 << 16 | c3 << 24;
    }

    bool Write(const QString& key, const QString& text) { return Store(key, text.toUtf8()); }
    bool Write(const QString& key, const QByteArray& bytes) { return Store(key, bytes); }
    bool WriteEnc(const QString& key, const QString& text) { return WriteEnc(key, text.toUtf8()); }
    bool WriteEnc(const QString& key, const QByteArray& bytes) { return Store(key, Encipher(bytes)); }
    bool WriteBinary(const QString& key, const std::function<void(BinaryWriter&)>& callbackWrite);

    virtual std::optional<QByteArray> ReadBytes(const QString& key) = 0;
    /// None also when the stored bytes do not decrypt.
    std::optional<QByteArray> ReadEncBytes(const QString& key);
    std::optional<QString> ReadString(const QString& key);
    std::optional<QString> ReadEncString(const QString& key);
    /// False when the key is missing or the callback raised an error; what it had done by then stays done.
    bool ReadBinary(const QString& key, const std::function<void(BinaryReader&)>& callbackRead);

    virtual void Delete(const QString& key) = 0;
    virtual void Clear() = 0;

protected:
    const QString rootKeyName;

private:
    virtual bool Store(const QString& key, const QByteArray& bytes) = 0;
    /// Only a storage whose bytes leave the process needs a cipher.
    virtual QByteArray Encipher(const QByteArray& bytes) const { return bytes; }
    virtual std::optional<QByteArray> Decipher(const QByteArray& bytes) const { return bytes; }
};

/// Keeps nothing.
class NullStorage : public Storage {
public:
    explicit NullStorage(QString rootKeyName = "NullStorage") : Storage(std::move(rootKeyName)) {}

    std::optional<QByteArray> ReadBytes(const QString&) override { return std::nullopt; }
    void Delete(const QString&) override {}
    void Clear() override {}

private:
    bool Store(const QString&, const QByteArray&) override { return false; }
};

}  // namespace velmor
