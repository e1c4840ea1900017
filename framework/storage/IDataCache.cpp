/*
 * Turns texts and numbers into bytes and back around `Store` and `GetBytes`, which the concrete
 * cache supplies. No type is kept with the bytes, so a reader has to ask for the type that was
 * set.
 */
#include "framework/storage/IDataCache.h"

#include <QtEndian>

namespace velmor {
namespace {

template <class T>
QByteArray ToBytes(T number) {
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    // The int 258 becomes the bytes 02 01 00 00, whatever the byte order of the device.
    qToLittleEndian(number, bytes.data());
    return bytes;
}

template <class T>
T ToNumber(const std::optional<QByteArray>& bytes) {
    // Only the first bytes of longer data count: a qint64 5 reads as the int 5, but an int 5 reads
    // as the qint64 0.
    return bytes && bytes->size() >= qsizetype(sizeof(T)) ? qFromLittleEndian<T>(bytes->data()) : 0;
}

}  // namespace

bool IDataCache::Set(const QString& text, const QString& key, int lifetime, bool encryption) {
    return Store(text.toUtf8(), key, lifetime, encryption);
}

bool IDataCache::Set(const QByteArray& bytes, const QString& key, int lifetime, bool encryption) {
    return Store(bytes, key, lifetime, encryption);
}

bool IDataCache::Set(int data, const QString& key, int lifetime, bool encryption) {
    return Store(ToBytes(data), key, lifetime, encryption);
}

bool IDataCache::Set(qint64 data, const QString& key, int lifetime, bool encryption) {
    return Store(ToBytes(data), key, lifetime, encryption);
}

std::optional<QString> IDataCache::GetString(const QString& key) {
    const auto bytes = GetBytes(key);
    return bytes ? std::optional(QString::fromUtf8(QByteArrayView(*bytes))) : std::nullopt;
}

qint64 IDataCache::GetLong(const QString& key) {
    return ToNumber<qint64>(GetBytes(key));
}

int IDataCache::GetInt(const QString& key) {
    return ToNumber<int>(GetBytes(key));
}

}  // namespace velmor
