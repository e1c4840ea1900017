#include "platform/codec/JsonParser.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include <locale.h>

#include "platform/codec/JsonValue.h"

namespace velmor {
namespace {

/// The deepest nesting of lists and objects that a text may have; each level is a step of the descent.
constexpr int MaxJsonDepth = 64;
/// What an escaped half of a surrogate pair without its other half reads as: RFC 8259 leaves its meaning to the
/// reader, and a server that cuts a text between the halves must not make the whole answer unreadable.
constexpr char32_t ReplacementCharacter = 0xFFFD;
/// Beyond every code point, so that no four digits give it.
constexpr char32_t NoHex = 0x110000;
/// Past this many members, an object finds a repeated name through a map rather than by looking at each earlier one.
constexpr size_t MembersSearchedInTurn = 32;

/// Reads one text, by descent, into a tree. Values are gathered on a stack, and each container's are moved into the
/// tree side by side when it closes; the places become pointers once the whole text is read.
class Parser {
public:
    Parser(QByteArrayView text, JsonTree& tree) : at(text.data()), end(text.data() + text.size()), tree(tree) {
        tree.texts.reserve(size_t(text.size()));
        // About the nodes that rows of short members take, so that a long list is seldom moved while it is read.
        tree.nodes.reserve(size_t(text.size()) / 6 + 1);
    }

    void Parse() {
        if (at != end && static_cast<unsigned char>(*at) == 0xEF) {
            if (end - at < 3 || std::memcmp(at, "\xEF\xBB\xBF", 3) != 0) Fail();
            at += 3;
        }
        Value(0);
        SkipSpace();
        if (at != end) Fail();
        tree.nodes.push_back(pending.back());
        for (JsonNode& node : tree.nodes) {
            if (node.kind == JsonNode::Kind::Text) node.value.text = tree.texts.data() + node.value.offset;
            if (node.kind == JsonNode::Kind::List || node.kind == JsonNode::Kind::Object)
                node.value.first = tree.nodes.data() + node.value.offset;
        }
    }

private:
    [[noreturn]] static void Fail() { throw JsonError("the text is not valid JSON"); }

    /// A node counts its bytes or members in 32 bits, which no text that the app reads comes near.
    static std::uint32_t Count(size_t size) {
        if (size > UINT32_MAX) throw JsonError("the JSON text is too long");
        return std::uint32_t(size);
    }

    void SkipSpace() {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
    }

    void Expect(char c) {
        SkipSpace();
        if (at == end || *at != c) Fail();
        ++at;
    }

    bool Take(char c) {
        SkipSpace();
        if (at == end || *at != c) return false;
        ++at;
        return true;
    }

    void Value(int depth) {
        SkipSpace();
        if (at == end) Fail();
        switch (*at) {
            case '{': return Object(depth + 1);
            case '[': return List(depth + 1);
            case '"': return pending.push_back(Text());
            case 't': return Word("true", {.kind = JsonNode::Kind::Flag, .value = {.flag = true}});
            case 'f': return Word("false", {.kind = JsonNode::Kind::Flag, .value = {.flag = false}});
            case 'n': return Word("null", {});
            default: return Number();
        }
    }

    void Word(std::string_view word, JsonNode node) {
        if (size_t(end - at) < word.size() || std::memcmp(at, word.data(), word.size()) != 0) Fail();
        at += word.size();
        pending.push_back(node);
    }

    void List(int depth) {
        if (depth > MaxJsonDepth) throw JsonError("the JSON text is nested too deep");
        ++at;
        const size_t mark = pending.size();
        if (!Take(']')) {
            do Value(depth);
            while (Take(','));
            Expect(']');
        }
        Close(JsonNode::Kind::List, mark);
    }

    void Object(int depth) {
        if (depth > MaxJsonDepth) throw JsonError("the JSON text is nested too deep");
        ++at;
        const size_t mark = pending.size();
        std::unordered_map<std::string_view, size_t> names;
        if (!Take('}')) {
            do {
                SkipSpace();
                if (at == end || *at != '"') Fail();
                const JsonNode name = Text();
                Expect(':');
                const size_t earlier = Find(mark, name, names);
                if (earlier == npos) pending.push_back(name);
                Value(depth);
                if (earlier != npos) {
                    pending[earlier + 1] = pending.back();
                    pending.pop_back();
                }
            } while (Take(','));
            Expect('}');
        }
        Close(JsonNode::Kind::Object, mark);
    }

    /// Where the object that begins at `mark` already has `name`, or `npos`. Names are indexed once there are many.
    size_t Find(size_t mark, const JsonNode& name, std::unordered_map<std::string_view, size_t>& names) const {
        const auto bytes = [&](const JsonNode& text) {
            return std::string_view(tree.texts.data() + text.value.offset, text.size);
        };
        const size_t members = (pending.size() - mark) / 2;
        if (members < MembersSearchedInTurn) {
            for (size_t at = mark; at < pending.size(); at += 2)
                if (bytes(pending[at]) == bytes(name)) return at;
            return npos;
        }
        // A text read is never longer than it was written, so the texts keep to the room reserved for them and the
        // views stay valid.
        if (names.empty())
            for (size_t at = mark; at < pending.size(); at += 2) names.emplace(bytes(pending[at]), at);
        const auto [found, isNew] = names.emplace(bytes(name), pending.size());
        return isNew ? npos : found->second;
    }

    void Close(JsonNode::Kind kind, size_t mark) {
        JsonNode container{.size = Count(pending.size() - mark), .kind = kind, .value = {.offset = tree.nodes.size()}};
        tree.nodes.insert(tree.nodes.end(), pending.begin() + qsizetype(mark), pending.end());
        pending.resize(mark);
        pending.push_back(container);
    }

    JsonNode Text() {
        ++at;
        const size_t offset = tree.texts.size();
        std::string& out = tree.texts;
        for (;;) {
            const char* run = at;
            while (at != end && static_cast<unsigned char>(*at) >= 0x20 && *at != '"' && *at != '\\' &&
                   static_cast<unsigned char>(*at) < 0x80)
                ++at;
            out.append(run, size_t(at - run));
            if (at == end) Fail();
            const auto c = static_cast<unsigned char>(*at);
            if (c == '"') {
                ++at;
                return {.size = Count(out.size() - offset), .kind = JsonNode::Kind::Text, .value = {.offset = offset}};
            }
            if (c < 0x20) Fail();
            if (c == '\\')
                Escape(out);
            else
                Utf8Sequence(out);
        }
    }

    void Escape(std::string& out) {
        if (++at == end) Fail();
        const char c = *at++;
        switch (c) {
            case '"': out += '"'; return;
            case '\\': out += '\\'; return;
            case '/': out += '/'; return;
            case 'b': out += '\b'; return;
            case 'f': out += '\f'; return;
            case 'n': out += '\n'; return;
            case 'r': out += '\r'; return;
            case 't': out += '\t'; return;
            case 'u': break;
            default: Fail();
        }
        char32_t code = Hex4();
        if (IsLowSurrogate(code)) code = ReplacementCharacter;
        if (IsHighSurrogate(code)) {
            // A low half that does not follow is left for the next escape to read on its own.
            const char32_t low = end - at >= 6 && at[0] == '\\' && at[1] == 'u' ? HexValue(at + 2) : NoHex;
            if (IsLowSurrogate(low)) {
                at += 6;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else {
                code = ReplacementCharacter;
            }
        }
        AppendUtf8(out, code);
    }

    static bool IsHighSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
    static bool IsLowSurrogate(char32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }

    char32_t Hex4() {
        if (end - at < 4) Fail();
        const char32_t code = HexValue(at);
        if (code == NoHex) Fail();
        at += 4;
        return code;
    }

    /// The value of the four hexadecimal digits at `digits`, or `NoHex` when they are not four such digits.
    static char32_t HexValue(const char* digits) {
        char32_t code = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char c = digits[digit];
            const int value = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (value < 0) return NoHex;
            code = code << 4 | char32_t(value);
        }
        return code;
    }

    static void AppendUtf8(std::string& out, char32_t code) {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | code >> 6);
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | code >> 12);
            out += char(0x80 | (code >> 6 & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | code >> 18);
            out += char(0x80 | (code >> 12 & 0x3F));
            out += char(0x80 | (code >> 6 & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    /// One character of two to four bytes, checked as RFC 3629 has it: no overlong form, no surrogate, none beyond
    /// U+10FFFF.
    void Utf8Sequence(std::string& out) {
        const auto lead = static_cast<unsigned char>(*at);
        int more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            Fail();
        }
        if (end - at <= more) Fail();
        for (int next = 1; next <= more; ++next) {
            const auto c = static_cast<unsigned char>(at[next]);
            if (c < (next == 1 ? low : 0x80) || c > (next == 1 ? high : 0xBF)) Fail();
        }
        out.append(at, size_t(more + 1));
        at += more + 1;
    }

    void Number() {
        const char* start = at;
        const bool negative = *at == '-';
        if (negative) ++at;
        const auto digits = [&] {
            const char* first = at;
            while (at != end && *at >= '0' && *at <= '9') ++at;
            return at != first;
        };
        if (at != end && *at == '0')
            ++at;
        else if (!digits())
            Fail();
        bool isWhole = true;
        if (at != end && *at == '.') {
            isWhole = false;
            ++at;
            if (!digits()) Fail();
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            isWhole = false;
            if (++at != end && (*at == '+' || *at == '-')) ++at;
            if (!digits()) Fail();
        }
        // A whole number too large for 64 bits is read as a float, as is one with a fraction or an exponent.
        JsonNode node;
        if (isWhole && negative && std::from_chars(start, at, node.value.integer).ec == std::errc()) {
            node.kind = JsonNode::Kind::Integer;
        } else if (isWhole && !negative && std::from_chars(start, at, node.value.whole).ec == std::errc()) {
            node.kind = JsonNode::Kind::Unsigned;
        } else {
            node.kind = JsonNode::Kind::Float;
            node.value.number = Float(start, at);
        }
        pending.push_back(node);
    }

    /// A float too small to tell from zero is the nearest that there is; one too large for a double is refused.
    static double Float(const char* start, const char* stop) {
        double number = 0;
        if (std::from_chars(start, stop, number).ec == std::errc()) return number;
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        number = strtod_l(std::string(start, stop).c_str(), nullptr, c);
        if (std::isinf(number)) Fail();
        return number;
    }

    static constexpr size_t npos = size_t(-1);

    const char* at;
    const char* const end;
    JsonTree& tree;
    /// The values read but not yet placed: those of the containers still open, innermost last.
    std::vector<JsonNode> pending;
};

}  // namespace

void ParseJson(QByteArrayView text, JsonTree& tree) {
    Parser(text, tree).Parse();
}

}  // namespace velmor
