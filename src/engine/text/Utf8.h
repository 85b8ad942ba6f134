#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t REPLACEMENT_MARK = 0xFFFD;

/// Every byte that is not part of a well-formed character becomes a `REPLACEMENT_MARK`.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// The text up to its first `characters` characters, cut between two of them. Reads no further than it keeps.
std::string_view Cut(std::string_view text, size_t characters);

}  // namespace Engine::Utf8
