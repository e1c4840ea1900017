#pragma once

#include <concepts>
#include <stdexcept>

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace velmor {

/// Binary data that breaks off or makes no sense.
class BinaryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds little-endian binary data. Blocks and texts (as UTF-8) follow their length in groups of seven bits.
class BinaryWriter {
public:
    void Int32(qint32 value) { Integer(value); }
    void Int64(qint64 value) { Integer(value); }
    void Bool(bool value) { Integer<quint8>(value); }
    void Block(QByteArrayView block);
    void String(const QString& text) { Block(text.toUtf8()); }

    const QByteArray& Bytes() const { return bytes; }

private:
    template <std::integral T>
    void Integer(T value) {
        bytes.resize(bytes.size() + qsizetype(sizeof(T)));
        qToLittleEndian(value, bytes.end() - sizeof(T));
    }

    QByteArray bytes;
};

/// Reads what a `BinaryWriter` wrote, from bytes that outlive it. Reading past their end raises `BinaryError`.
class BinaryReader {
public:
    explicit BinaryReader(QByteArrayView bytes) : rest(bytes) {}

    qint32 Int32() { return Integer<qint32>(); }
    qint64 Int64() { return Integer<qint64>(); }
    bool Bool() { return Integer<quint8>() != 0; }
    QByteArray Block();
    QString String() { return QString::fromUtf8(QByteArrayView(Block())); }

    bool AtEnd() const { return rest.isEmpty(); }

private:
    template <std::integral T>
    T Integer() {
        return qFromLittleEndian<T>(Take(sizeof(T)).data());
    }
    QByteArrayView Take(qint64 size);

    QByteArrayView rest;
};

}  // namespace velmor
