#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QtGlobal>

namespace velmor {

/// One value of a parsed JSON text. The elements of a list lie side by side, and so do the members of an object, each
/// as its name (a text) followed by its value.
struct JsonNode {
    enum class Kind : std::uint8_t { Null, Flag, Integer, Unsigned, Float, Text, List, Object };

    /// The bytes of a text, the nodes of a list or an object.
    std::uint32_t size = 0;
    Kind kind = Kind::Null;
    union {
        bool flag;
        qint64 integer;
        quint64 whole;
        double number;
        /// While the text is read: where the bytes of a text or the nodes of a container begin.
        size_t offset;
        const char* text;
        const JsonNode* first;
    } value{};
};

/// The values of a parsed text, the outermost last. Nodes point into the tree, so it is never moved or copied.
struct JsonTree {
    JsonTree() = default;
    JsonTree(const JsonTree&) = delete;
    JsonTree& operator=(const JsonTree&) = delete;

    std::vector<JsonNode> nodes;
    std::string texts;
};

}  // namespace velmor
