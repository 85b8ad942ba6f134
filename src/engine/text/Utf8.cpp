/*
 * Converts between UTF-8 and code points through Fontconfig, with its own checks for overlong
 * forms and surrogates.
 */
#include "engine/text/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace Engine::Utf8 {
namespace {

int EncodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

bool IsScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        FcChar32 character = 0;
        const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character,
                                        int(std::min<size_t>(text.size(), FC_UTF8_MAX_LEN)));
        // A failed conversion returns a length that fits no character. An overlong form is caught
        // too: C0 80 decodes to 0 with length 2, where 1 is right.
        const bool wellFormed = length == EncodedLength(character) && IsScalarValue(character);
        characters += wellFormed ? char32_t(character) : REPLACEMENT_MARK;
        // After a malformed sequence only one byte is skipped, so a good character right behind a
        // broken lead byte is still found.
        text.remove_prefix(wellFormed ? length : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        FcChar8 encoded[FC_UTF8_MAX_LEN];
        bytes.append(encoded, encoded + FcUcs4ToUtf8(character, encoded));
    }
    return bytes;
}

std::string_view Cut(std::string_view text, size_t characters) {
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    size_t end = 0;
    // Stops at the byte that begins the first character not kept: for two characters of 61 C3 A9
    // 62, at index 3.
    for (size_t begun = 0; end < text.size(); ++end) {
        if (!isContinuation(text[end]) && begun++ == characters) break;
    }
    return text.substr(0, end);
}

}  // namespace Engine::Utf8
