#include "engine/core/JsonSalvage.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Engine {
namespace {

/// Deeper values are read past, not built, since copying and printing a document recurse.
constexpr int MAX_DEPTH = 64;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool IsSpace(char c) {
    return IsBlank(c) || c == '\n';
}

bool IsClosing(char c) {
    return c == '}' || c == ']';
}

bool StartsValue(char c) {
    return c == '"' || c == '{' || c == '[' || c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n';
}

/// Whether a value may end before this: what follows a number or a word in sound JSON.
bool IsDelimiter(char c) {
    return IsSpace(c) || c == ',' || c == ':' || IsClosing(c);
}

/// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0.
size_t Utf8Length(std::string_view bytes) {
    const auto byte = [&](size_t i) { return i < bytes.size() ? (unsigned char)bytes[i] : 0u; };
    const unsigned lead = byte(0);
    const auto follows = [&](size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return follows(1, low, high) && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(1, low, high) && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

class Salvager {
public:
    Salvager(std::string_view text, BadText badText) : text(text), badText(badText) {}

    LostParts Run(Json& document) {
        SkipSpace();
        if (AtEnd()) {
            Lose();
            return std::move(lost);
        }
        // A changed first byte: what follows is read as the object that the stores and the profile all are. More of
        // the first lines may be garbage, as a changed byte in an enciphered file's first block leaves, so the
        // members' indentation is told by the lines after the first. A list opens on a line of its own in indented
        // text.
        outermostMemberIndent = LeastMemberIndentAfter(p);
        const char first = text[p];
        if ((first != '{' && first != '[') || (first == '[' && outermostMemberIndent && !MemberIndentAfter(p + 1))) {
            Lose();
            ++p;
            document = Json::object();
            openings.push_back(
                {.indent = 0, .memberIndent = outermostMemberIndent ? outermostMemberIndent : MemberIndentAfter(p)});
            ReadObjectBody(document, 1, openings.back());
        } else if (ReadValue(document, 1) == Outcome::Broken) {
            Lose();
        }
        SkipSpace();
        if (!AtEnd()) Lose();  // Something after the end.
        return std::move(lost);
    }

private:
    enum class Outcome {
        Read,    ///< Whole.
        Cut,     ///< A list or object that ended before its end; what it held so far is in the value.
        Broken,  ///< Nothing of it can be used.
    };
    /// Where a list or object began, for telling its own end from another's in indented text.
    struct Opening {
        /// The indentation of the line of its opening bracket, which its closing bracket's line shares.
        int indent = 0;
        /// That of its members' lines; none for compact text.
        std::optional<int> memberIndent;
        /// Or a list, whose entries may start with any value, where a member starts with its name.
        bool isObject = true;
    };
    /// What a skip over a broken part found.
    enum class Landing {
        Resume,  ///< The next member or entry of the same list or object.
        Close,   ///< A closing bracket, at `p`.
        Left,    ///< Something of an outer level, at `p`: this list or object was cut.
        End,
    };

    bool AtEnd() const { return p >= text.size(); }

    void SkipSpace() {
        while (!AtEnd() && IsSpace(text[p])) ++p;
    }

    void Lose() { lost.push_back(Pointer()); }

    std::string Pointer() const {
        std::string pointer;
        for (const std::string& step : path) pointer += '/' + step;
        return pointer.empty() ? "/" : pointer;
    }

    /// Where the line that holds `at` starts.
    size_t LineStart(size_t at) const {
        const size_t newline = at == 0 ? text.npos : text.rfind('\n', at - 1);
        return newline == text.npos ? 0 : newline + 1;
    }

    /// The indentation of the line that holds `at`.
    int IndentOfLine(size_t at) const {
        const size_t start = LineStart(at);
        int indent = 0;
        while (start + indent < text.size() && IsBlank(text[start + indent])) ++indent;
        return indent;
    }

    /// Indented text breaks the line right after an opening bracket; its members' indentation is that of the next
    /// line that holds anything.
    std::optional<int> MemberIndentAfter(size_t at) const {
        while (at < text.size() && IsBlank(text[at])) ++at;
        if (at >= text.size() || text[at] != '\n') return std::nullopt;
        while (at < text.size() && IsSpace(text[at])) ++at;
        return at < text.size() ? std::optional(IndentOfLine(at)) : std::nullopt;
    }

    /// The members' indentation of the list or object that opens at `bracket`: that of its first member's line. In
    /// indented text they stand a step further in than the bracket's line, which tells it instead where damage
    /// overwrote the line break after the bracket, or changed the first member's line but not the bracket's.
    std::optional<int> MemberIndentOfBracket(size_t bracket) const {
        const int step = outermostMemberIndent.value_or(0);
        const int stepIn = IndentOfLine(bracket) + step;
        const auto startsSoundly = [&](size_t at) {  // The line that holds `at` starts with a sign of JSON.
            const size_t first = LineStart(at) + IndentOfLine(at);
            return first < text.size() && (StartsValue(text[first]) || IsClosing(text[first]));
        };
        size_t next = bracket + 1;
        while (next < text.size() && IsBlank(text[next])) ++next;
        if (next < text.size() && text[next] == '\n') {
            while (next < text.size() && IsSpace(text[next])) ++next;
            if (next >= text.size()) return std::nullopt;
            const int indent = IndentOfLine(next);
            const bool isChanged = !startsSoundly(next) || (indent != stepIn && startsSoundly(bracket));
            return step > 0 && isChanged ? stepIn : indent;
        }
        const bool isDamage = next < text.size() && !IsClosing(text[next]) && !StartsValue(text[next]);
        return step > 0 && isDamage ? std::optional(stepIn) : std::nullopt;
    }

    /// Of the lines after the one that holds `at`, the least indentation of those that start with a quote and stand
    /// deeper in than that line: in indented text, that of the outermost object's members. None in compact text.
    std::optional<int> LeastMemberIndentAfter(size_t at) const {
        // A line further out than the bracket that opens the text was moved there by damage, and would tell every
        // line a wrong level.
        const int outermost = IndentOfLine(at);
        std::optional<int> least;
        for (size_t newline = text.find('\n', at); newline != text.npos; newline = text.find('\n', newline + 1)) {
            size_t first = newline + 1;
            while (first < text.size() && IsBlank(text[first])) ++first;
            if (first < text.size() && text[first] == '"' && IndentOfLine(first) > outermost)
                least = std::min(least.value_or(INT_MAX), IndentOfLine(first));
        }
        return least;
    }

    /// A bracket of the list's or object's own kind ends it where nothing but an end follows it: in indented text a
    /// bracket amid a line may be a changed byte, but one that starts a line deeper in than the members closes
    /// something nested in them.
    bool IsCloseHere(char close, const Opening& opening) const {
        if (text[p] != close) return false;
        if (!opening.memberIndent) return true;
        if (FirstOnLine(p) && IndentOfLine(p) > *opening.memberIndent) return false;
        size_t next = p + 1;
        while (next < text.size() && IsBlank(text[next])) ++next;
        return next >= text.size() || text[next] == ',' || text[next] == '\n' || IsClosing(text[next]);
    }

    /// The first sign of the next line after the one that holds `at` that holds anything; the text's size if none.
    size_t NextLineSign(size_t at) const {
        size_t next = text.find('\n', at);
        if (next == text.npos) return text.size();
        while (next < text.size() && IsSpace(text[next])) ++next;
        return next;
    }

    bool FirstOnLine(size_t at) const {
        while (at > 0 && IsBlank(text[at - 1])) --at;
        return at == 0 || text[at - 1] == '\n';
    }

    Outcome ReadValue(Json& out, int depth) {
        const char c = text[p];
        if (c == '{' || c == '[') {
            if (depth > MAX_DEPTH) {
                SkipNested();
                return Outcome::Broken;
            }
            const bool isOutermost = depth == 1 && c == '{' && outermostMemberIndent;
            openings.push_back({.indent = IndentOfLine(p),
                                .memberIndent = isOutermost ? outermostMemberIndent : MemberIndentOfBracket(p),
                                .isObject = c == '{'});
            ++p;
            Outcome outcome;
            if (c == '{') {
                out = Json::object();
                outcome = ReadObjectBody(out, depth, openings.back());
            } else {
                out = Json::array();
                outcome = ReadArrayBody(out, depth, openings.back());
            }
            openings.pop_back();
            return outcome;
        }
        if (c == '"') {
            std::string value;
            if (!ReadString(value)) return Outcome::Broken;
            // Kept with its replacements, but no longer as it was written.
            if (std::exchange(hasReplaced, false)) Lose();
            out = std::move(value);
            return Outcome::Read;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber(out);
        for (const auto& [word, value] :
             {std::pair<std::string_view, Json>{"true", true}, {"false", false}, {"null", nullptr}}) {
            if (text.substr(p, word.size()) == word && p + word.size() < text.size() &&
                IsDelimiter(text[p + word.size()])) {
                p += word.size();
                out = value;
                return Outcome::Read;
            }
        }
        return Outcome::Broken;
    }

    Outcome ReadObjectBody(Json& out, int depth, const Opening opening) {
        std::vector<std::pair<std::string, Json>> members;
        std::unordered_map<std::string, size_t> places;
        const auto finish = [&](Outcome outcome) {
            out = Json::object_t(std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
            if (outcome == Outcome::Cut) Lose();
            return outcome;
        };
        for (;;) {
            SkipSpace();
            if (AtEnd()) return finish(Outcome::Cut);
            // Indented text tells a list's or object's end by its line, compact text by the bracket's kind.
            const bool isCompact = !opening.memberIndent;
            if (const Line line = LineAt(p); line == Line::OwnClose || IsCloseHere('}', opening)) {
                ++p;
                return finish(Outcome::Read);
            } else if (line == Line::Outer || (isCompact && IsClosing(text[p]))) {
                return finish(Outcome::Cut);
            }
            bool wasCut = false;
            std::string key;
            bool isRead = text[p] == '"' && ReadString(key, badText == BadText::Keep ? BadText::Lose : badText);
            if (isRead) {
                SkipSpace();
                isRead = !AtEnd() && text[p] == ':';
                if (isRead) ++p;
                SkipSpace();
                isRead = isRead && !AtEnd();
            }
            if (isRead) {
                path.push_back(key);
                if (std::exchange(hasReplaced, false)) Lose();
                Json value;
                const Outcome outcome = ReadValue(value, depth + 1);
                // A member that was cut keeps what it has, and the text after it is looked at afresh.
                wasCut = outcome == Outcome::Cut;
                isRead = outcome != Outcome::Broken && (wasCut || IsFollowedWell(opening, ClosesItself(value)));
                if (isRead) {
                    const auto [place, isNew] = places.try_emplace(key, members.size());
                    if (isNew) {
                        members.emplace_back(std::move(key), std::move(value));
                    } else {
                        members[place->second].second = std::move(value);
                    }
                } else {
                    Lose();
                }
                path.pop_back();
            } else {
                path.push_back(key.empty() ? "?" : key);
                Lose();
                path.pop_back();
            }
            if (isRead || wasCut) continue;
            if (SkipBroken(opening) == Landing::End) return finish(Outcome::Cut);
        }
    }

    Outcome ReadArrayBody(Json& out, int depth, const Opening opening) {
        const auto cut = [&] {
            Lose();
            return Outcome::Cut;
        };
        for (size_t index = 0;; ++index) {
            SkipSpace();
            if (AtEnd()) return cut();
            // Indented text tells a list's or object's end by its line, compact text by the bracket's kind.
            const bool isCompact = !opening.memberIndent;
            if (const Line line = LineAt(p); line == Line::OwnClose || IsCloseHere(']', opening)) {
                ++p;
                return Outcome::Read;
            } else if (line == Line::Outer || (isCompact && IsClosing(text[p]))) {
                return cut();
            }
            path.push_back(std::to_string(index));
            Json value;
            const Outcome outcome = StartsValue(text[p]) ? ReadValue(value, depth + 1) : Outcome::Broken;
            // An entry that was cut would pass for a whole one that has fewer parts.
            const bool isRead = outcome == Outcome::Read && IsFollowedWell(opening, ClosesItself(value));
            if (isRead) {
                out.push_back(std::move(value));
            } else if (outcome != Outcome::Cut) {
                Lose();  // A cut entry has said so itself.
            }
            path.pop_back();
            if (isRead || (outcome == Outcome::Cut && !AtEnd())) continue;
            if (SkipBroken(opening) == Landing::End) return cut();
        }
    }

    /// Whether a value's own last sign shows that it is whole: a quote or a bracket does, but a number or a word may
    /// have been cut short by damage that turned its next byte into a line break.
    static bool ClosesItself(const Json& value) { return value.is_string() || value.is_structured(); }

    /// After a value: a comma, the end of its list or object, or, in indented text, the end of its line, when the
    /// next line is the next member's, as when only the comma was lost or changed, or, for a value that closes itself,
    /// whatever damage follows. A list or object whose bracket closed it on a line of its own was read entry by entry
    /// to its end, so damage after that bracket on the same line costs only the damage. Takes the comma.
    bool IsFollowedWell(const Opening& opening, bool closesItself) {
        const bool closesOwnLine = closesItself && p > 0 && IsClosing(text[p - 1]) && FirstOnLine(p - 1);
        while (!AtEnd() && IsBlank(text[p])) ++p;
        if (AtEnd()) return true;  // The value itself ended whole; what it stood in says it was cut.
        if (text[p] == ',') {
            ++p;
            return true;
        }
        if (IsClosing(text[p])) return true;
        if (!opening.memberIndent) return false;
        const size_t newline = text.find('\n', p);
        if (newline == text.npos) {  // Something after the value, and then the end.
            if (!closesOwnLine) return false;
            p = text.size();
            return true;
        }
        if (newline != p) {
            path.push_back(",");
            Lose();
            path.pop_back();
        }
        const size_t next = NextLineSign(newline);
        if (next >= text.size()) {
            p = next;
            return true;
        }
        // A line of damage after a value that closes itself and ends its own line is that line's loss alone.
        if (LineAt(next) == Line::None && (newline != p ? !closesOwnLine : !closesItself)) return false;
        p = next;
        return true;
    }

    /// What a line of indented text is to the list or object being read, by its indentation and its first sign.
    enum class Line {
        Own,       ///< One of its members or entries.
        OwnClose,  ///< Its closing bracket.
        Outer,     ///< A member, an entry or the close of a list or object around it.
        None,      ///< Damage, or a place that is not the start of a line; or compact text.
    };
    Line LineAt(size_t at) const {
        const Opening& current = openings.back();
        if (!current.memberIndent || !FirstOnLine(at)) return Line::None;
        const int indent = IndentOfLine(at);
        const char c = text[at];
        const auto isOuter = [&](auto owns) {
            return std::any_of(openings.begin(), openings.end() - 1,
                               [&](const Opening& outer) { return outer.memberIndent && owns(outer); });
        };
        if (IsClosing(c)) {
            // The outermost bracket closes the text: one with more lines after it is a changed byte.
            if (indent == current.indent)
                return openings.size() == 1 && NextLineSign(at) < text.size() ? Line::None : Line::OwnClose;
            return isOuter([&](const Opening& outer) { return outer.indent == indent; }) ? Line::Outer : Line::None;
        }
        if (!StartsValue(c)) return Line::None;
        if (indent == *current.memberIndent) return Line::Own;
        // A changed byte of a line's indentation leaves the line at another level, where it is no member, or where a
        // member is followed by lines deeper in than itself that no bracket of its own opened.
        const auto startsOuter = [&](const Opening& outer) {
            return *outer.memberIndent == indent && (c == '"' || !outer.isObject);
        };
        return isOuter(startsOuter) && !IsFollowedByDeeperLines(at, indent) ? Line::Outer : Line::None;
    }

    /// Whether the line that holds `at` does not end by opening a list or object, and yet the next line that holds
    /// anything stands deeper in than `indent`.
    bool IsFollowedByDeeperLines(size_t at, int indent) const {
        const size_t newline = text.find('\n', at);
        if (newline == text.npos) return false;
        size_t last = newline;
        while (last > at && IsBlank(text[last - 1])) --last;
        if (last > at && (text[last - 1] == '{' || text[last - 1] == '[')) return false;
        const size_t next = NextLineSign(at);
        return next < text.size() && IndentOfLine(next) > indent;
    }

    /// Goes past a broken part to where reading can go on: a next member or entry, a closing bracket, or a line of
    /// an outer level, all left at `p` for the loop to look at.
    Landing SkipBroken(const Opening& opening) {
        if (!opening.memberIndent) return SkipBrokenCompact();
        // Every member has a line of its own, and its indentation tells whose it is.
        for (;;) {
            const size_t newline = text.find('\n', p);
            if (newline == text.npos) {
                p = text.size();
                return Landing::End;
            }
            p = newline + 1;
            size_t first = p;
            while (first < text.size() && IsBlank(text[first])) ++first;
            if (first >= text.size()) {
                p = first;
                return Landing::End;
            }
            switch (LineAt(first)) {
                case Line::Own: p = first; return Landing::Resume;
                case Line::OwnClose: p = first; return Landing::Close;
                case Line::Outer: p = first; return Landing::Left;
                case Line::None: break;
            }
        }
    }

    /// Walks the signs that stand outside strings, from `p`, each with the depth of brackets around it counted from
    /// there, until `stop` says so; `p` is then at that sign. A line break ends a string whose quote was lost.
    template <class Stop>
    bool WalkStructure(Stop stop) {
        int depth = 0;
        bool inString = false;
        for (; !AtEnd(); ++p) {
            const char c = text[p];
            if (inString) {
                if (c == '\\') {
                    ++p;
                } else if (c == '"' || c == '\n') {
                    inString = false;
                }
            } else if (c == '"') {
                inString = true;
            } else {
                if (IsClosing(c)) --depth;
                if (stop(c, depth)) return true;
                if (c == '{' || c == '[') ++depth;
            }
        }
        return false;
    }

    Landing SkipBrokenCompact() {
        Landing landing = Landing::End;
        WalkStructure([&](char c, int depth) {
            if (IsClosing(c) && depth < 0) landing = Landing::Close;
            if (c == ',' && depth == 0) landing = Landing::Resume;
            return landing != Landing::End;
        });
        if (landing == Landing::Resume) ++p;
        return landing;
    }

    /// Past a list or object that is nested too deeply to be built, to just after its end.
    void SkipNested() {
        if (WalkStructure([](char c, int depth) { return IsClosing(c) && depth == 0; })) ++p;
    }

    /// From the opening quote to just past the closing one.
    bool ReadString(std::string& out) { return ReadString(out, badText); }
    /// A name is never a file's name, so its bytes are kept only as UTF-8.
    bool ReadString(std::string& out, BadText stringsBadText) {
        const BadText outer = std::exchange(badText, stringsBadText);
        const bool isSound = ReadStringBody(out);
        badText = outer;
        hasReplaced &= isSound;  // A string that is lost has said so already.
        return isSound;
    }
    bool ReadStringBody(std::string& out) {
        bool isSound = true;
        ++p;
        while (!AtEnd()) {
            const unsigned char c = text[p];
            if (c == '"') {
                ++p;
                return isSound;
            }
            if (c < 0x20) return false;  // Its closing quote is lost.
            if (c == '\\') {
                isSound &= ReadEscape(out);
            } else if (c < 0x80) {
                out += char(c);
                ++p;
            } else if (const size_t length = Utf8Length(text.substr(p))) {
                out += text.substr(p, length);
                p += length;
            } else if (badText == BadText::Keep) {
                out += char(c);
                ++p;
            } else {
                AppendUtf8(out, REPLACEMENT);
                isSound &= badText == BadText::Replace;
                hasReplaced = true;
                ++p;
            }
        }
        return false;
    }

    /// From the backslash.
    bool ReadEscape(std::string& out) {
        ++p;
        if (AtEnd()) return false;
        const char c = text[p++];
        switch (c) {
            case '"':
            case '\\':
            case '/': out += c; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        const auto hex = [&]() -> std::optional<char32_t> {
            uint32_t code = 0;
            if (p + 4 > text.size()) return std::nullopt;
            const auto [end, error] = std::from_chars(text.data() + p, text.data() + p + 4, code, 16);
            if (error != std::errc() || end != text.data() + p + 4) return std::nullopt;
            p += 4;
            return char32_t(code);
        };
        const auto code = hex();
        if (!code) return false;
        if (*code >= 0xD800 && *code <= 0xDBFF && text.substr(p, 2) == "\\u") {
            const size_t before = p;
            p += 2;
            if (const auto low = hex(); low && *low >= 0xDC00 && *low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
                return true;
            }
            p = before;
        }
        if (*code >= 0xD800 && *code <= 0xDFFF) {
            AppendUtf8(out, REPLACEMENT);
            hasReplaced = true;
            return badText != BadText::Lose;
        }
        AppendUtf8(out, *code);
        return true;
    }

    Outcome ReadNumber(Json& out) {
        const size_t start = p;
        const auto digits = [&] {
            const size_t first = p;
            while (!AtEnd() && text[p] >= '0' && text[p] <= '9') ++p;
            return p > first;
        };
        bool isWhole = true;
        if (text[p] == '-') ++p;
        if (!AtEnd() && text[p] == '0') {
            ++p;
        } else if (!digits()) {
            return Outcome::Broken;
        }
        if (!AtEnd() && text[p] == '.') {
            ++p;
            isWhole = false;
            if (!digits()) return Outcome::Broken;
        }
        if (!AtEnd() && (text[p] == 'e' || text[p] == 'E')) {
            ++p;
            isWhole = false;
            if (!AtEnd() && (text[p] == '+' || text[p] == '-')) ++p;
            if (!digits()) return Outcome::Broken;
        }
        // At the end of the text, its last digits may be the part that was cut.
        if (AtEnd() || !IsDelimiter(text[p])) return Outcome::Broken;
        const char* first = text.data() + start;
        const char* last = text.data() + p;
        if (isWhole) {
            if (int64_t value = 0; std::from_chars(first, last, value).ec == std::errc()) {
                out = value;
                return Outcome::Read;
            }
            if (uint64_t value = 0; std::from_chars(first, last, value).ec == std::errc()) {
                out = value;
                return Outcome::Read;
            }
        }
        double value = 0;
        if (std::from_chars(first, last, value).ec != std::errc() || !std::isfinite(value)) return Outcome::Broken;
        out = value;
        return Outcome::Read;
    }

    std::string_view text;
    BadText badText;
    size_t p = 0;
    std::vector<std::string> path;
    std::vector<std::string> lost;
    /// The lists and objects being read, outermost first.
    std::vector<Opening> openings;
    /// In indented text, as the lines after the first tell it.
    std::optional<int> outermostMemberIndent;
    /// The last string read had a byte that is no UTF-8 in it.
    bool hasReplaced = false;
};

}  // namespace

LostParts SalvageJson(std::string_view text, Json& document, BadText badText) {
    document = nullptr;
    return Salvager(text, badText).Run(document);
}

}  // namespace Engine
