#include "platform/codec/JsonValue.h"

#include <cmath>
#include <string>

#include "platform/codec/JsonParser.h"

namespace velmor {
namespace {

const JsonNode& NodeOf(const void* node) {
    return *static_cast<const JsonNode*>(node);
}

const char* KindName(JsonNode::Kind kind) {
    switch (kind) {
        case JsonNode::Kind::Null: return "null";
        case JsonNode::Kind::Flag: return "boolean";
        case JsonNode::Kind::Integer:
        case JsonNode::Kind::Unsigned:
        case JsonNode::Kind::Float: return "number";
        case JsonNode::Kind::Text: return "string";
        case JsonNode::Kind::List: return "array";
        case JsonNode::Kind::Object: return "object";
    }
    return "unknown";
}

bool IsNumber(const JsonNode& node) {
    return node.kind == JsonNode::Kind::Integer || node.kind == JsonNode::Kind::Unsigned ||
           node.kind == JsonNode::Kind::Float;
}

[[noreturn]] void Mismatch(const JsonNode& node, const char* expected) {
    throw JsonError(std::string("expected ") + expected + ", found " + KindName(node.kind));
}

const JsonNode& Expect(const void* node, JsonNode::Kind kind, const char* expected) {
    const JsonNode& value = NodeOf(node);
    if (value.kind != kind) Mismatch(value, expected);
    return value;
}

const JsonNode& ExpectNumber(const void* node) {
    const JsonNode& value = NodeOf(node);
    if (!IsNumber(value)) Mismatch(value, "a number");
    return value;
}

const JsonNode& Members(const void* node) {
    return Expect(node, JsonNode::Kind::Object, "an object");
}

}  // namespace

bool JsonValue::IsNull() const {
    return NodeOf(node).kind == JsonNode::Kind::Null;
}

bool JsonValue::ToBool() const {
    const JsonNode& value = NodeOf(node);
    switch (value.kind) {
        case JsonNode::Kind::Integer: return value.value.integer != 0;
        case JsonNode::Kind::Unsigned: return value.value.whole != 0;
        case JsonNode::Kind::Float: return value.value.number != 0;
        default: return Expect(node, JsonNode::Kind::Flag, "a flag").value.flag;
    }
}

qint64 JsonValue::ToInt64() const {
    const JsonNode& value = ExpectNumber(node);
    switch (value.kind) {
        case JsonNode::Kind::Float:
            if (!(std::abs(value.value.number) < 0x1p63)) throw JsonError("a number is out of range");
            return static_cast<qint64>(value.value.number);
        case JsonNode::Kind::Unsigned:
            if (!std::in_range<qint64>(value.value.whole)) throw JsonError("a number is out of range");
            return static_cast<qint64>(value.value.whole);
        default: return value.value.integer;
    }
}

quint64 JsonValue::ToUInt64() const {
    const JsonNode& value = NodeOf(node);
    return value.kind == JsonNode::Kind::Unsigned ? value.value.whole : static_cast<quint64>(ToInt64());
}

double JsonValue::ToDouble() const {
    const JsonNode& value = ExpectNumber(node);
    switch (value.kind) {
        case JsonNode::Kind::Integer: return static_cast<double>(value.value.integer);
        case JsonNode::Kind::Unsigned: return static_cast<double>(value.value.whole);
        default: return value.value.number;
    }
}

QString JsonValue::ToString() const {
    const JsonNode& value = Expect(node, JsonNode::Kind::Text, "a text");
    return QString::fromUtf8(value.value.text, qsizetype(value.size));
}

size_t JsonValue::ElementCount() const {
    return Expect(node, JsonNode::Kind::List, "a list").size;
}

JsonValue JsonValue::Element(size_t index) const {
    return JsonValue(Expect(node, JsonNode::Kind::List, "a list").value.first + index);
}

size_t JsonValue::MemberCount() const {
    return Members(node).size / 2;
}

std::string_view JsonValue::MemberName(size_t index) const {
    const JsonNode& name = Members(node).value.first[2 * index];
    return {name.value.text, name.size};
}

JsonValue JsonValue::MemberValue(size_t index) const {
    return JsonValue(Members(node).value.first + 2 * index + 1);
}

JsonValue JsonValue::Member(std::string_view name) const {
    static const JsonNode null;
    const JsonNode& object = Members(node);
    for (const JsonNode* member = object.value.first; member != object.value.first + object.size; member += 2)
        if (std::string_view(member->value.text, member->size) == name) return JsonValue(member + 1);
    return JsonValue(&null);
}

JsonDocument::JsonDocument(QByteArrayView text) {
    auto tree = std::make_shared<JsonTree>();
    ParseJson(text, *tree);
    root = std::shared_ptr<const void>(tree, &tree->nodes.back());
}

}  // namespace velmor
