#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Result.h"

/// The translation table: every word that people see, by term. Main thread.
namespace Engine::Localization {

/// Raised by `LocalizeAll`; whatever shows a term reads it again.
inline Event<> Changed;

/// The longest text of a term that a table may bring, in bytes.
inline constexpr size_t MAX_TEXT_BYTES = 4096;
/// A table's key column and its languages.
inline constexpr size_t MAX_COLUMNS = 64;
inline constexpr size_t MAX_TERMS = 16384;
/// Every term gets a text for every column of the header, so this bounds terms times columns.
inline constexpr size_t MAX_CELLS = 262144;
/// The widest padding and the longest precision that a format from outside may ask for.
inline constexpr int MAX_FORMAT_WIDTH = 64;

/// Replaces every term with those of a table whose header is "Key" followed by a column per language.
/// A table that is empty, cannot be parsed or is larger than the bounds above leaves the present terms as they are. A
/// text that is longer than `MAX_TEXT_BYTES`, or whose format is not `IsBoundedFormat`, is refused: the term keeps the
/// text that it had in that language, if any.
Result<> ImportCsv(std::string_view csv, char separator = ',');
/// Whether `ImportCsv` would take this table. Any thread.
Result<> CheckCsv(std::string_view csv, char separator = ',');

/// Picks a column by its header. A term that has no text there falls back to the first language.
void SetLanguage(std::string language);

void LocalizeAll();

/// Empty for an unknown term.
std::string Translate(std::string_view term);

/// Whether every place of the format asks for at most `MAX_FORMAT_WIDTH` of width and of precision, and takes
/// neither from an argument. Any thread.
bool IsBoundedFormat(std::string_view text);

/// Fills the "{0}" places of a text from outside; with bad braces, or places that are not bounded, it is returned
/// as it is.
std::string FormatText(std::string_view text, fmt::format_args args);

template <class... Args>
std::string Format(std::string_view term, const Args&... args) {
    return FormatText(Translate(term), fmt::make_format_args(args...));
}

}  // namespace Engine::Localization
