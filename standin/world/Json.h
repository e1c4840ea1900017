#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace standin {

/// JSON as it travels: members keep their order and 64-bit numbers are exact.
using Json = nlohmann::ordered_json;

}  // namespace standin

/// Lets a `QString` stand wherever JSON takes or gives a text.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(standin::Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const standin::Json& json, QString& text) {
        text = QString::fromStdString(json.get_ref<const std::string&>());
    }
};
