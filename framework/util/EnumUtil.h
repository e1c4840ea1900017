/*
 * Lists the declared values of an enumeration with their names, without a table written by hand.
 * `Entries` has the compiler spell out each number in the range through `Describe`, keeps those
 * that have a name and holds the list for later calls. The other lookups walk or search that list,
 * so a declared value outside the range does not appear in them.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "platform/core/Random.h"

namespace velmor {

/// The declared values of a scoped enumeration, which must lie between -16 and 127. Negative ones come last.
template <class T>
    requires std::is_enum_v<T>
class EnumUtil {
public:
    static std::vector<T> GetAllInList() {
        std::vector<T> values;
        ExcuteActionInAllValue([&](T value) { values.push_back(value); });
        return values;
    }

    static int GetTypeNum() { return static_cast<int>(Entries().size()); }
    static T GetRandom() { return Entries().at(Random::Range(0, GetTypeNum())).value; }

    static bool ContainsKey(const QString& key) { return Find(key) != Entries().end(); }

    /// Raises `std::invalid_argument` for a name that no value has.
    static T KeyToType(const QString& key) {
        if (!ContainsKey(key)) throw std::invalid_argument("The enumeration has no value " + key.toStdString());
        return Find(key)->value;
    }

    // Does not consult `Entries`, so unlike `KeyToType` it also takes a number that no value
    // declares.
    static T NoToType(int number) { return static_cast<T>(number); }

    static void ExcuteActionInAllValue(const auto& action) {
        for (const Entry& entry : Entries()) action(entry.value);
    }

private:
    static constexpr int Lowest = -16;
    // One past the highest number tried.
    static constexpr int End = 128;

    struct Entry {
        T value;
        // Points into the function's own spelling, which lives as long as the program, so no copy
        // is needed.
        std::string_view name;
    };

    /// The compiler spells a declared value by its name, "... = Suit::Club]", and any other as a cast, "... =
    /// (Suit)7]".
    template <T value>
    static constexpr Entry Describe() {
        std::string_view spelling = __PRETTY_FUNCTION__;
        spelling.remove_suffix(1);
        // Keeps what follows the last space, colon or parenthesis: "Club" from "Suit::Club", "7"
        // from "(Suit)7".
        spelling.remove_prefix(spelling.find_last_of(" :)") + 1);
        // A C++ name cannot begin with a digit or a minus sign, so such a start marks an
        // undeclared value.
        const bool isNumber = spelling.find_first_of("-0123456789") == 0;
        return {value, isNumber ? std::string_view() : spelling};
    }

    static const std::vector<Entry>& Entries() {
        static const auto entries = []<int... index>(std::integer_sequence<int, index...>) {
            // Indexes 0 to 127 stand for themselves and 128 to 143 for -16 to -1, as in 128 - 128
            // - 16 = -16.
            std::vector<Entry> all{Describe<static_cast<T>(index < End ? index : index - End + Lowest)>()...};
            std::erase_if(all, [](const Entry& entry) { return entry.name.empty(); });
            return all;
        }(std::make_integer_sequence<int, End - Lowest>());
        return entries;
    }

    static auto Find(const QString& key) { return std::ranges::find(Entries(), key.toStdString(), &Entry::name); }
};

}  // namespace velmor
