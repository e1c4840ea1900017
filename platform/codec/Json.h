#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "platform/codec/JsonValue.h"
#include "platform/codec/JsonWriter.h"
#include "platform/core/OptionalList.h"

/// Makes a struct a record: the fields named here, inherited ones included, are its JSON members in this order.
/// A field is a flag, number, enumeration, `QString`, record, or a `std::optional`, `std::vector` or `OptionalList` of
/// those. Reading ignores unknown members and leaves a field alone when its member is missing or null. Writing leaves
/// out an empty optional and an absent list.
#define VELMOR_FIELDS(...)                                                           \
    static constexpr const char* FieldNames = #__VA_ARGS__;                          \
    template <class = void> /* Compiled only where the record is read or written. */ \
    auto Fields() {                                                                  \
        return ::velmor::Json::detail::Describe(__VA_ARGS__);                        \
    }

namespace velmor::Json {

template <class T>
concept Record = requires { T::FieldNames; };

template <class T>
void Read(JsonValue json, T& value);
template <class T>
void Write(JsonWriter& writer, const T& value);

namespace detail {

/// A field with its type erased, so that the walk over a record is compiled once.
struct Field {
    void* value;
    void (*read)(JsonValue, void*);
    void (*write)(JsonWriter&, std::string_view name, const void*);
};

std::vector<std::string_view> SplitNames(std::string_view names);
void ReadFields(JsonValue json, std::span<const std::string_view> names, std::span<const Field> fields);

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
void ReadField(JsonValue json, void* value) {
    Read(json, *static_cast<T*>(value));
}

template <class T>
void WriteField(JsonWriter& writer, std::string_view name, const void* field) {
    const T& value = *static_cast<const T*>(field);
    if constexpr (IsOptional<T>) {
        if (!value) return;
    } else if constexpr (requires { value.IsAbsent(); }) {
        if (value.IsAbsent()) return;
    }
    writer.Name(name);
    Write(writer, value);
}

template <class... T>
std::array<Field, sizeof...(T)> Describe(T&... values) {
    return {Field{&values, &ReadField<T>, &WriteField<T>}...};
}

template <Record T>
std::span<const std::string_view> NamesOf() {
    static const auto names = SplitNames(T::FieldNames);
    return names;
}

}  // namespace detail

/// Reads `json` into `value`. Raises `JsonError` when it is of another kind or a number does not fit.
template <class T>
void Read(JsonValue json, T& value) {
    if (json.IsNull()) return;

    if constexpr (Record<T>) {
        detail::ReadFields(json, detail::NamesOf<T>(), value.Fields());
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.ToBool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(quint64)) {
        value = json.ToUInt64();
    } else if constexpr (std::is_integral_v<T>) {
        const qint64 number = json.ToInt64();
        if (!std::in_range<T>(number)) throw JsonError("a number is out of range");
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.ToDouble());
    } else if constexpr (std::is_same_v<T, QString>) {
        value = json.ToString();
    } else if constexpr (detail::IsOptional<T>) {
        typename T::value_type present{};
        Read(json, present);
        value = std::move(present);
    } else {
        std::vector<typename T::value_type> elements;
        elements.reserve(json.ElementCount());
        for (size_t i = 0, count = json.ElementCount(); i < count; ++i) {
            typename T::value_type element{};
            Read(json.Element(i), element);
            elements.push_back(std::move(element));
        }
        value = std::move(elements);
    }
}

/// Writes the members of `record` into an object that the caller has begun.
template <Record T>
void WriteMembers(JsonWriter& writer, const T& record) {
    const auto names = detail::NamesOf<T>();
    const auto fields = const_cast<T&>(record).Fields();
    for (size_t i = 0; i < fields.size(); ++i) fields[i].write(writer, names[i], fields[i].value);
}

template <class T>
void Write(JsonWriter& writer, const T& value) {
    if constexpr (Record<T>) {
        writer.BeginObject();
        WriteMembers(writer, value);
        writer.EndObject();
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_unsigned_v<T>) {
        writer.UInt64(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        writer.Int64(static_cast<qint64>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        writer.String(value);
    } else if constexpr (detail::IsOptional<T>) {
        value ? Write(writer, *value) : writer.Null();
    } else {
        writer.BeginArray();
        for (const typename T::value_type& element : value) Write(writer, element);
        writer.EndArray();
    }
}

/// A new `T` read from JSON text. Raises `JsonError`.
template <class T>
T Parse(QByteArrayView text) {
    T value{};
    Read(JsonDocument(text).Root(), value);
    return value;
}

template <class T>
QByteArray Serialize(const T& value) {
    JsonWriter writer;
    Write(writer, value);
    return writer.Text();
}

}  // namespace velmor::Json
