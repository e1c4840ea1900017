#include "platform/codec/JsonValue.h"

#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

namespace velmor {
namespace {

using Node = nlohmann::ordered_json;

constexpr int MaxDepth = 64;

const Node& Expect(const void* node, bool (Node::*isKind)() const noexcept, const char* kind) {
    const auto& value = *static_cast<const Node*>(node);
    if (!(value.*isKind)()) throw JsonError(std::string("expected ") + kind + ", found " + value.type_name());
    return value;
}

const Node::object_t& Members(const void* node) {
    return Expect(node, &Node::is_object, "an object").get_ref<const Node::object_t&>();
}

/// Copying a parsed value recurses, so the depth is judged before anything is built. Most of a text lies inside
/// strings, which are crossed by searching for their closing quote: one that an odd number of backslashes escapes does
/// not close.
bool IsNestedTooDeep(QByteArrayView text) {
    int depth = 0;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end; ++at) {
        const char c = *at;
        if (c == '"') {
            for (bool isClosed = false; !isClosed;) {
                at = static_cast<const char*>(std::memchr(at + 1, '"', end - at - 1));
                if (!at) return false;
                const char* escapes = at;
                while (escapes[-1] == '\\') --escapes;
                isClosed = (at - escapes) % 2 == 0;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

bool JsonValue::IsNull() const {
    return static_cast<const Node*>(node)->is_null();
}

bool JsonValue::ToBool() const {
    const auto& value = *static_cast<const Node*>(node);
    if (value.is_number()) return value != 0;
    return Expect(node, &Node::is_boolean, "a flag").get<bool>();
}

qint64 JsonValue::ToInt64() const {
    const auto& value = Expect(node, &Node::is_number, "a number");
    const bool fits = value.is_number_float()      ? std::abs(value.get<double>()) < 0x1p63
                      : value.is_number_unsigned() ? std::in_range<qint64>(value.get<quint64>())
                                                   : true;
    if (!fits) throw JsonError("a number is out of range");
    return value.get<qint64>();
}

quint64 JsonValue::ToUInt64() const {
    const auto& value = *static_cast<const Node*>(node);
    return value.is_number_unsigned() ? value.get<quint64>() : static_cast<quint64>(ToInt64());
}

double JsonValue::ToDouble() const {
    return Expect(node, &Node::is_number, "a number").get<double>();
}

QString JsonValue::ToString() const {
    return QString::fromStdString(Expect(node, &Node::is_string, "a text").get_ref<const std::string&>());
}

size_t JsonValue::ElementCount() const {
    return Expect(node, &Node::is_array, "a list").size();
}

JsonValue JsonValue::Element(size_t index) const {
    return JsonValue(&Expect(node, &Node::is_array, "a list")[index]);
}

size_t JsonValue::MemberCount() const {
    return Members(node).size();
}

std::string_view JsonValue::MemberName(size_t index) const {
    return Members(node).data()[index].first;
}

JsonValue JsonValue::MemberValue(size_t index) const {
    return JsonValue(&Members(node).data()[index].second);
}

JsonValue JsonValue::Member(std::string_view name) const {
    static const Node null;
    for (const auto& [key, value] : Members(node))
        if (key == name) return JsonValue(&value);
    return JsonValue(&null);
}

JsonDocument::JsonDocument(QByteArrayView text) {
    if (IsNestedTooDeep(text)) throw JsonError("the JSON text is nested too deep");

    auto parsed = std::make_shared<const Node>(Node::parse(text.begin(), text.end(), nullptr, false));
    if (parsed->is_discarded()) throw JsonError("the text is not valid JSON");
    root = std::move(parsed);
}

}  // namespace velmor
