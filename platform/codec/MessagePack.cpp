#include "platform/codec/MessagePack.h"

#include <nlohmann/json.hpp>

#include "platform/codec/JsonValue.h"

namespace velmor::MessagePack {

using Document = nlohmann::ordered_json;

QByteArray FromJson(QByteArrayView json) try {
    std::string packed;
    Document::to_msgpack(Document::parse(json.begin(), json.end()), packed);
    return QByteArray::fromStdString(packed);
} catch (const Document::exception&) {
    throw JsonError("the text is not JSON");
}

QByteArray ToJson(QByteArrayView packed) try {
    return QByteArray::fromStdString(Document::from_msgpack(packed.begin(), packed.end()).dump());
} catch (const Document::exception&) {
    throw JsonError("the data is not MessagePack");
}

}  // namespace velmor::MessagePack
