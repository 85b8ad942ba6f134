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

/// Replaces every term with those of a table whose header is "Key" followed by a column per language.
/// A table that is empty or cannot be parsed leaves the present terms as they are.
Result<> ImportCsv(std::string_view csv, char separator = ',');
/// Whether `ImportCsv` would take this table. Any thread.
Result<> CheckCsv(std::string_view csv, char separator = ',');

/// Picks a column by its header. A term that has no text there falls back to the first language.
void SetLanguage(std::string language);

void LocalizeAll();

/// Empty for an unknown term.
std::string Translate(std::string_view term);

/// Fills the "{0}" places of a text from outside; with bad braces it is returned as it is.
std::string FormatText(std::string_view text, fmt::format_args args);

template <class... Args>
std::string Format(std::string_view term, const Args&... args) {
    return FormatText(Translate(term), fmt::make_format_args(args...));
}

}  // namespace Engine::Localization
