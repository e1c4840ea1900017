#include "platform/codec/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>

namespace velmor {
namespace {

/// The shortest digits that read back as the same number, without a trip through the heap.
struct Shortest {
    template <std::floating_point T>
    explicit Shortest(T value) {
        end = std::to_chars(digits.begin(), digits.end(), std::isfinite(value) ? value : T{}).ptr;
    }
    operator std::string_view() const { return {digits.data(), size_t(end - digits.data())}; }

    std::array<char, 32> digits{};
    const char* end = nullptr;
};

constexpr const char* HexDigits = "0123456789abcdef";

/// Decimal digits without a trip through the heap.
struct Digits {
    explicit Digits(std::integral auto value) { end = std::to_chars(digits.begin(), digits.end(), value).ptr; }
    operator std::string_view() const { return {digits.data(), size_t(end - digits.data())}; }

    std::array<char, 24> digits{};
    const char* end = nullptr;
};

}  // namespace

void JsonWriter::Int64(qint64 value) {
    Append(Digits(value));
}

void JsonWriter::UInt64(quint64 value) {
    Append(Digits(value));
}

void JsonWriter::Name(std::string_view name) {
    Open('"');
    text.append(name).append("\":");
}

void JsonWriter::Float(float value) {
    Append(Shortest(value));
}

void JsonWriter::Double(double value) {
    Append(Shortest(value));
}

void JsonWriter::String(const QString& value) {
    // Qt's UTF-8 is always valid, so only the quote, the backslash and the control characters need escapes. The bytes
    // between them go in as whole runs.
    const QByteArray utf8 = value.toUtf8();
    Open('"');
    qsizetype run = 0;
    for (qsizetype at = 0; at < utf8.size(); ++at) {
        const auto c = static_cast<unsigned char>(utf8[at]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        text.append(utf8.constData() + run, size_t(at - run));
        run = at + 1;
        switch (c) {
            case '"': text.append("\\\""); break;
            case '\\': text.append("\\\\"); break;
            case '\b': text.append("\\b"); break;
            case '\f': text.append("\\f"); break;
            case '\n': text.append("\\n"); break;
            case '\r': text.append("\\r"); break;
            case '\t': text.append("\\t"); break;
            default: text.append("\\u00").append(1, HexDigits[c >> 4]).append(1, HexDigits[c & 15]);
        }
    }
    text.append(utf8.constData() + run, size_t(utf8.size() - run)).append(1, '"');
    needsComma = true;
}

void JsonWriter::Open(char bracket) {
    Append({&bracket, 1});
    needsComma = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    needsComma = true;
}

void JsonWriter::Append(std::string_view value) {
    if (needsComma) text += ',';
    text.append(value);
    needsComma = true;
}

}  // namespace velmor
