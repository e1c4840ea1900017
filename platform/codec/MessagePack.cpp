#include "platform/codec/MessagePack.h"

#include <nlohmann/json.hpp>

#include "platform/codec/JsonValue.h"

namespace velmor::MessagePack {
namespace {

using Document = nlohmann::ordered_json;

/// The library reads and writes MessagePack by recursion, so the depth is judged before anything is built.
class DepthCheck : public nlohmann::detail::json_sax_acceptor<Document> {
public:
    static void Require(QByteArrayView bytes, Document::input_format_t format) {
        DepthCheck check;
        if (!Document::sax_parse(bytes.begin(), bytes.end(), &check, format))
            throw JsonError("the document is malformed or nested too deep");
    }

    bool start_object(size_t) { return ++depth <= MaxDepth; }
    bool start_array(size_t) { return ++depth <= MaxDepth; }
    bool end_object() { return --depth >= 0; }
    bool end_array() { return --depth >= 0; }

private:
    static constexpr int MaxDepth = 64;

    int depth = 0;
};

}  // namespace

QByteArray FromJson(QByteArrayView json) try {
    DepthCheck::Require(json, Document::input_format_t::json);
    std::string packed;
    Document::to_msgpack(Document::parse(json.begin(), json.end()), packed);
    return QByteArray::fromStdString(packed);
} catch (const Document::exception&) {
    throw JsonError("the text is not JSON");
}

QByteArray ToJson(QByteArrayView packed) try {
    DepthCheck::Require(packed, Document::input_format_t::msgpack);
    return QByteArray::fromStdString(Document::from_msgpack(packed.begin(), packed.end()).dump());
} catch (const Document::exception&) {
    throw JsonError("the data is not MessagePack");
}

}  // namespace velmor::MessagePack
