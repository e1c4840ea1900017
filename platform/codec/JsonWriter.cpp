#include "platform/codec/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace velmor {
namespace {

template <class T>
QByteArray Shortest(T value) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), std::isfinite(value) ? value : T{}).ptr;
    return {digits.data(), end - digits.data()};
}

}  // namespace

void JsonWriter::Name(std::string_view name) {
    Open('"');
    text.append(name.data(), static_cast<qsizetype>(name.size())).append("\":");
}

void JsonWriter::Float(float value) {
    Append(Shortest(value));
}

void JsonWriter::Double(double value) {
    Append(Shortest(value));
}

void JsonWriter::String(const QString& value) {
    Append(nlohmann::json(value.toStdString()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Open(char bracket) {
    Append({&bracket, 1});
    needsComma = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    needsComma = true;
}

void JsonWriter::Append(QByteArrayView value) {
    if (needsComma) text += ',';
    text.append(value);
    needsComma = true;
}

}  // namespace velmor
