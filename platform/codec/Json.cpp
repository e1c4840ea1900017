/*
 * Splits a record's field list into names and hands each matching JSON member to its field's
 * reader. Names and fields are paired by index, so both spans must run in the same order.
 */
#include "platform/codec/Json.h"

namespace velmor::Json::detail {

std::vector<std::string_view> SplitNames(std::string_view names) {
    std::vector<std::string_view> result;
    for (size_t start = names.find_first_not_of(", "); start != std::string_view::npos;) {
        const size_t end = names.find_first_of(", ", start);
        result.push_back(names.substr(start, end - start));
        // After the last name `end` is npos, and a search from there finds nothing, which ends the
        // loop.
        start = names.find_first_not_of(", ", end);
    }
    return result;
}

void ReadFields(JsonValue json, std::span<const std::string_view> names, std::span<const Field> fields) {
    // Members nearly always come in the order of the fields, so each search starts behind the previous hit.
    size_t next = 0;
    for (size_t member = 0, count = json.MemberCount(); member < count; ++member) {
        const std::string_view name = json.MemberName(member);
        for (size_t tried = 0; tried < names.size(); ++tried) {
            // With four fields and the last hit at 1, the order tried is 2, 3, 0, 1.
            const size_t index = (next + tried) % names.size();
            if (names[index] != name) continue;
            try {
                fields[index].read(json.MemberValue(member), fields[index].value);
            } catch (const JsonError& error) {
                // Each nested record puts its member's name in front, so the message reads as a
                // path to the bad value.
                throw JsonError(std::string(name) + ": " + error.what());
            }
            next = index + 1;
            break;
        }
    }
}

}  // namespace velmor::Json::detail
