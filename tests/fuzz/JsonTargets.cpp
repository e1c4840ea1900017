#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/codec/JsonValue.h"
#include "tests/fuzz/FuzzTargets.h"

namespace velmor::Fuzz {
namespace {

using Reference = nlohmann::ordered_json;
using Kind = Reference::value_t;

template <class Ask>
bool Answers(Ask ask) {
    try {
        ask();
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

/// What a value is, as far as the questions that a document answers tell.
Kind KindOf(JsonValue value) {
    if (value.IsNull()) return Kind::null;
    if (Answers([&] { value.ToDouble(); })) return Kind::number_float;
    if (Answers([&] { value.ToString(); })) return Kind::string;
    if (Answers([&] { value.ElementCount(); })) return Kind::array;
    if (Answers([&] { value.MemberCount(); })) return Kind::object;
    return Kind::boolean;
}

bool SameDouble(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void Agree(const Reference& expected, JsonValue actual) {
    const Kind kind = expected.is_number() ? Kind::number_float : expected.type();
    Require(KindOf(actual) == kind, "a value is of the reference's kind");
    switch (expected.type()) {
        case Kind::boolean: Require(actual.ToBool() == expected.get<bool>(), "a flag has the reference's value"); break;
        case Kind::number_integer:
            Require(actual.ToInt64() == expected.get<qint64>(), "a whole number has the reference's value");
            Require(SameDouble(actual.ToDouble(), expected.get<double>()), "a whole number reads as the same float");
            break;
        case Kind::number_unsigned:
            Require(actual.ToUInt64() == expected.get<quint64>(), "a whole number has the reference's value");
            Require(SameDouble(actual.ToDouble(), expected.get<double>()), "a whole number reads as the same float");
            break;
        case Kind::number_float:
            Require(SameDouble(actual.ToDouble(), expected.get<double>()), "a float has the reference's value");
            // A float is whole only if it is within range, however it is written.
            Require(Answers([&] { actual.ToInt64(); }) == (std::abs(expected.get<double>()) < 0x1p63),
                    "a float is whole within the range of the reference");
            break;
        case Kind::string:
            Require(actual.ToString() == QString::fromStdString(expected.get_ref<const std::string&>()),
                    "a text has the reference's characters");
            break;
        case Kind::array:
            Require(actual.ElementCount() == expected.size(), "a list has the reference's length");
            for (size_t index = 0; index < expected.size(); ++index) Agree(expected[index], actual.Element(index));
            break;
        case Kind::object: {
            Require(actual.MemberCount() == expected.size(), "an object has the reference's members");
            size_t index = 0;
            for (const auto& [name, value] : expected.items()) {
                Require(actual.MemberName(index) == name, "the members come in the reference's order");
                Agree(value, actual.MemberValue(index));
                Agree(value, actual.Member(name));
                ++index;
            }
            break;
        }
        default: break;
    }
}

bool IsHex4(const QByteArray& text, qsizetype at) {
    if (text.size() - at < 4) return false;
    for (qsizetype digit = at; digit < at + 4; ++digit)
        if (!std::isxdigit(static_cast<unsigned char>(text[digit]))) return false;
    return true;
}

/// The code of the escape `\uXXXX` that begins at `at`, or -1 when there is none.
int EscapedCode(const QByteArray& text, qsizetype at) {
    if (text.size() - at < 2 || text[at] != '\\' || text[at + 1] != 'u' || !IsHex4(text, at + 2)) return -1;
    return text.mid(at + 2, 4).toInt(nullptr, 16);
}

/// The text as the reference is to read it: the reference refuses an escaped half of a surrogate pair that stands
/// alone, which the parser reads as U+FFFD, so such an escape becomes that of U+FFFD. Both lengths are six, and only
/// escapes inside texts change, so the text is JSON exactly when the original is.
QByteArray WithLoneSurrogatesReplaced(QByteArray text) {
    const auto isHigh = [](int code) { return code >= 0xD800 && code <= 0xDBFF; };
    const auto isLow = [](int code) { return code >= 0xDC00 && code <= 0xDFFF; };
    bool isInText = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!isInText) {
            isInText = text[at] == '"';
            continue;
        }
        if (text[at] == '"') {
            isInText = false;
            continue;
        }
        if (text[at] != '\\') continue;
        const int code = EscapedCode(text, at);
        if (isHigh(code) && isLow(EscapedCode(text, at + 6))) {
            at += 11;
            continue;
        }
        if (isHigh(code) || isLow(code)) text.replace(at + 2, 4, "FFFD");
        // The escaped character, or the first of the four digits, which the loop then passes over.
        ++at;
    }
    return text;
}

}  // namespace

void JsonText(const QByteArray& input) {
    // The reference stops at a zero byte, which RFC 8259 allows nowhere in a text.
    const Reference expected = input.contains('\0')
                                   ? Reference(Kind::discarded)
                                   : Reference::parse(WithLoneSurrogatesReplaced(input).toStdString(), nullptr, false);
    std::optional<JsonDocument> actual;
    try {
        actual.emplace(input);
    } catch (const JsonError& error) {
        // Nesting past the document's limit is refused before the text is read.
        if (std::strstr(error.what(), "nested too deep")) return;
        Require(expected.is_discarded(), "a text refused is one that the reference refuses");
        return;
    }
    Require(!expected.is_discarded(), "a text read is one that the reference reads");
    Agree(expected, actual->Root());
}

}  // namespace velmor::Fuzz
