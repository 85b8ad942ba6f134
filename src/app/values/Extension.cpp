/*
 * Checks, lowers and searches UTF-8 text. Both searches lower the two texts in the same way and
 * then look for one in the other; they differ in the locale whose rules they use.
 */
#include "app/values/Extension.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <locale>

#include "engine/text/Utf8.h"

namespace Tessavo::ApplicationUtils::Extension {
namespace {

std::u32string Fold(std::string_view text, locale_t rules) {
    std::u32string folded = Engine::Utf8::Decode(text);
    // Maps one character to one character, so a text keeps its count of characters. With no locale
    // object the rules of the process's C locale apply.
    for (char32_t& letter : folded) letter = char32_t(rules ? towlower_l(letter, rules) : towlower(letter));
    return folded;
}

locale_t InvariantRules() {
    // Made once and kept for the whole run. It is null where the system has no such locale.
    static const locale_t rules = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return rules;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    using Codec = std::codecvt<char32_t, char8_t, std::mbstate_t>;
    const auto* first = reinterpret_cast<const char8_t*>(text.data());
    std::mbstate_t state{};
    const Codec& codec = std::use_facet<Codec>(std::locale::classic());
    // `length` counts the bytes up to the first malformed or cut-off character: for "a" followed
    // by the byte FF it gives 1 of 2. Each character takes at least one byte, so the text's size
    // is limit enough.
    return size_t(codec.length(state, first, first + text.size(), text.size())) == text.size();
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = std::tolower(letter, std::locale::classic());
    return lower;
}

bool ContainsAnyCase(std::string_view haystack, std::string_view needle) {
    // The empty name selects the locale from the environment, which is read at the first call
    // only.
    static const locale_t usersRules = newlocale(LC_CTYPE_MASK, "", nullptr);
    const locale_t rules = usersRules ? usersRules : InvariantRules();
    return Fold(haystack, rules).find(Fold(needle, rules)) != std::u32string::npos;
}

bool ContainsAnyCaseInvariant(std::string_view haystack, std::string_view needle) {
    std::string lowered, sought;
    AppendLowerInvariant(lowered, haystack);
    AppendLowerInvariant(sought, needle);
    return lowered.find(sought) != std::string::npos;
}

/// Bytes of UTF-8 that are ASCII are whole characters, so a text splits between its ASCII and its other runs.
void AppendLowerInvariant(std::string& lowered, std::string_view text) {
    // Where `char` is signed, a byte such as C3 is negative and would pass for ASCII without the
    // cast.
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    while (!text.empty()) {
        const size_t ascii = std::find_if_not(text.begin(), text.end(), isAscii) - text.begin();
        for (const char letter : text.substr(0, ascii))
            lowered += letter >= 'A' && letter <= 'Z' ? char(letter + 32) : letter;
        text.remove_prefix(ascii);
        const size_t other = std::find_if(text.begin(), text.end(), isAscii) - text.begin();
        // In "Abc É" the first four bytes are lowered directly, and only the two of "É" take the
        // slower way through code points.
        if (other > 0) lowered += Engine::Utf8::Encode(Fold(text.substr(0, other), InvariantRules()));
        text.remove_prefix(other);
    }
}

}  // namespace Tessavo::ApplicationUtils::Extension
