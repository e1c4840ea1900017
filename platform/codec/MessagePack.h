#pragma once

#include <QByteArray>

/// MessagePack as another spelling of a JSON document. Malformed input raises `JsonError`.
namespace velmor::MessagePack {

QByteArray FromJson(QByteArrayView json);
QByteArray ToJson(QByteArrayView packed);

}  // namespace velmor::MessagePack
