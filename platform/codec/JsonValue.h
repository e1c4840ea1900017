#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <QByteArray>
#include <QString>

namespace velmor {

/// JSON text that does not parse, or that does not fit the record it is read into. The message never quotes the text.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A view of one value inside a `JsonDocument`, which must outlive it. A value of another kind than the one asked for
/// raises `JsonError`.
class JsonValue {
public:
    bool IsNull() const;

    bool ToBool() const;
    qint64 ToInt64() const;
    quint64 ToUInt64() const;
    double ToDouble() const;
    QString ToString() const;

    size_t ElementCount() const;
    JsonValue Element(size_t index) const;

    size_t MemberCount() const;
    std::string_view MemberName(size_t index) const;
    JsonValue MemberValue(size_t index) const;
    /// The member of that name; null when the object has none.
    JsonValue Member(std::string_view name) const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* node) : node(node) {}

    const void* node;
};

/// Parsed JSON text, with member order kept and 64-bit integers exact.
class JsonDocument {
public:
    /// Raises `JsonError` for text that is not JSON in UTF-8 or is nested absurdly deep.
    explicit JsonDocument(QByteArrayView text);

    JsonValue Root() const { return JsonValue(root.get()); }

private:
    std::shared_ptr<const void> root;
};

}  // namespace velmor
