#pragma once

#include <string>
#include <string_view>

#include <QByteArray>
#include <QString>

namespace velmor {

/// Builds compact JSON text in UTF-8, in the order of the calls, and sets the commas itself.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    /// Starts a member. The name is one of the app's own and needs no escaping.
    void Name(std::string_view name);

    void Null() { Append("null"); }
    void Bool(bool value) { Append(value ? "true" : "false"); }
    void Int64(qint64 value);
    void UInt64(quint64 value);
    /// The shortest text that reads back as the same number; 0 for one that is not finite.
    void Float(float value);
    void Double(double value);
    void String(const QString& value);

    QByteArray Text() const { return {text.data(), qsizetype(text.size())}; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Append(std::string_view value);

    std::string text;
    bool needsComma = false;
};

}  // namespace velmor
