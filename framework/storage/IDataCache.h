#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace velmor {

/// Bytes under text keys. Texts are kept as UTF-8 and numbers little-endian. `Set` answers whether the data was stored.
class IDataCache {
public:
    /// The lifetime of an entry that never expires; any other is a count of seconds.
    static constexpr int Forever = -1;

    virtual ~IDataCache() = default;

    virtual bool Exists(const QString& key) = 0;

    bool Set(const QString& text, const QString& key, int lifetime, bool encryption);
    bool Set(const QByteArray& bytes, const QString& key, int lifetime, bool encryption);
    bool Set(int data, const QString& key, int lifetime, bool encryption);
    bool Set(qint64 data, const QString& key, int lifetime, bool encryption);

    std::optional<QString> GetString(const QString& key);
    /// These two give 0 for an entry that is missing or too short.
    qint64 GetLong(const QString& key);
    int GetInt(const QString& key);
    virtual std::optional<QByteArray> GetBytes(const QString& key) = 0;

    virtual void Delete(const QString& key) = 0;
    virtual void Clear() = 0;

private:
    virtual bool Store(const QByteArray& bytes, const QString& key, int lifetime, bool encryption) = 0;
};

}  // namespace velmor
