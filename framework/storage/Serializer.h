#pragma once

#include "platform/codec/Json.h"
#include "platform/codec/MessagePack.h"

namespace velmor {

/// Turns records into bytes and back. Bytes that do not fit the record raise `JsonError`.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <class T>
    QByteArray Serialize(const T& object) const {
        return FromJson(Json::Serialize(object));
    }

    template <class T>
    T Deserialize(const QByteArray& data) const {
        return Json::Parse<T>(ToJson(data));
    }

private:
    virtual QByteArray FromJson(const QByteArray& json) const = 0;
    virtual QByteArray ToJson(const QByteArray& data) const = 0;
};

/// Compact JSON in UTF-8, members in the order of the record's fields.
class JsonSerializer : public ISerializer {
public:
    using ISerializer::Deserialize;

    template <class T>
    T Deserialize(const QString& json) const {
        return Deserialize<T>(json.toUtf8());
    }

private:
    QByteArray FromJson(const QByteArray& json) const override { return json; }
    QByteArray ToJson(const QByteArray& data) const override { return data; }
};

/// The same documents in MessagePack.
class MessagepackSerializer : public ISerializer {
    QByteArray FromJson(const QByteArray& json) const override { return MessagePack::FromJson(json); }
    QByteArray ToJson(const QByteArray& data) const override { return MessagePack::ToJson(data); }
};

}  // namespace velmor
