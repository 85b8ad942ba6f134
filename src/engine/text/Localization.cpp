/*
 * Holds the translation table as a header and a map from term to row, with the same column index
 * valid in both. `ImportCsv` builds the new table aside and replaces the old one only after the
 * whole of it has parsed. It does not raise `Changed`, so `LocalizeAll` or `SetLanguage` has to
 * follow before listeners read the new texts. `FormatText` has `IsBoundedFormat` check a text
 * before fmt sees it.
 */
#include "engine/text/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/text/Csv.h"

namespace Engine::Localization {
namespace {

constexpr std::string_view KEY_HEADER = "Key";
constexpr size_t FIRST_LANGUAGE_COLUMN = 1;

CsvRow header;
// `std::less<>` lets a `string_view` be looked up without making a string.
std::map<std::string, CsvRow, std::less<>> rowsByTerm;
std::string currentLanguage;

Result<std::vector<CsvRow>> ParseTable(std::string_view csv, char separator) {
    // The extra row is the header.
    auto rows = ParseCsv(csv, separator, {.rows = MAX_TERMS + 1, .fieldsPerRow = MAX_COLUMNS, .fields = MAX_CELLS});
    if (!rows) return Failure{rows.Error()};
    if (rows->size() < 2) return Failure{"the table has no terms"};
    if (rows->front().size() <= FIRST_LANGUAGE_COLUMN || rows->front().front() != KEY_HEADER) {
        return Failure{"the table does not begin with \"Key\" and a language"};
    }
    // Counts the cells after `ImportCsv` has widened short rows, not those in the text: 64 columns
    // and 5000 terms make 320000, which is refused even if most rows are short.
    if (rows->front().size() * (rows->size() - 1) > MAX_CELLS) return Failure{"the table holds too many texts"};
    return rows;
}

/// The text of a term in the language of a column of the present table, or empty.
std::string PresentText(const std::string& term, const std::string& language) {
    const auto found = rowsByTerm.find(term);
    // A language that is not found gives `header.size()`, which the last test below turns into an
    // empty text.
    const size_t column = std::find(header.begin(), header.end(), language) - header.begin();
    if (found == rowsByTerm.end() || column < FIRST_LANGUAGE_COLUMN || column >= found->second.size()) return {};
    return found->second[column];
}

bool IsAcceptable(std::string_view text) {
    return text.size() <= MAX_TEXT_BYTES && IsBoundedFormat(text);
}

}  // namespace

bool IsBoundedFormat(std::string_view text) {
    for (size_t at = text.find('{'); at < text.size(); at = text.find('{', at + 1)) {
        if (text.substr(at, 2) == "{{") {
            // Steps over the second brace, so that an escaped "{{" is not taken for the start of a
            // place.
            ++at;
            continue;
        }
        const size_t end = text.find('}', at);
        const std::string_view place = text.substr(at + 1, end == text.npos ? text.npos : end - at - 1);
        if (place.find('{') != place.npos) return false;  // A width or precision from an argument.
        int number = 0;
        for (const char c : place) {
            // Each run of digits is measured on its own, as any other character resets the number:
            // "{0:8.3}" gives 0, 8 and 3, while "{0:>65}" fails at 65. The argument's number is
            // bounded in the same way.
            number = c >= '0' && c <= '9' ? std::min(number * 10 + (c - '0'), MAX_FORMAT_WIDTH + 1) : 0;
            if (number > MAX_FORMAT_WIDTH) return false;
        }
    }
    return true;
}

Result<> CheckCsv(std::string_view csv, char separator) {
    const auto rows = ParseTable(csv, separator);
    return rows ? Result<>() : Failure{rows.Error()};
}

Result<> ImportCsv(std::string_view csv, char separator) {
    auto rows = ParseTable(csv, separator);
    if (!rows) return Failure{rows.Error()};

    const CsvRow& newHeader = rows->front();
    std::map<std::string, CsvRow, std::less<>> newRows;
    for (auto row = rows->begin() + 1; row != rows->end(); ++row) {
        if (row->front().empty() || row->front().size() > MAX_TEXT_BYTES) continue;
        // Short rows gain empty texts and long ones are cut, so every stored row is as wide as the
        // header.
        row->resize(newHeader.size());
        for (size_t column = FIRST_LANGUAGE_COLUMN; column < row->size(); ++column) {
            std::string& text = (*row)[column];
            if (IsAcceptable(text)) continue;
            Log::Warning("A text of \"{}\" is refused: it is too long, or its format too wide", row->front());
            // Reads the old table, so this must run before `header` and `rowsByTerm` are replaced.
            // It goes by the language's name, so the columns may have changed places.
            text = PresentText(row->front(), newHeader[column]);
            if (!IsAcceptable(text)) text.clear();
        }
        // If a term occurs twice, the later row wins.
        newRows[row->front()] = std::move(*row);
    }
    header = newHeader;
    rowsByTerm = std::move(newRows);
    return {};
}

void SetLanguage(std::string language) {
    currentLanguage = std::move(language);
    LocalizeAll();
}

void LocalizeAll() {
    Changed.Raise();
}

std::string Translate(std::string_view term) {
    const auto found = rowsByTerm.find(term);
    if (found == rowsByTerm.end()) return {};
    const CsvRow& row = found->second;
    // The search starts after the key column, so a language called "Key" cannot bring up the terms
    // themselves. A known term implies an imported table, so the header has at least two columns
    // here.
    const size_t column =
        std::find(header.begin() + FIRST_LANGUAGE_COLUMN, header.end(), currentLanguage) - header.begin();
    return column < row.size() && !row[column].empty() ? row[column] : row[FIRST_LANGUAGE_COLUMN];
}

std::string FormatText(std::string_view text, fmt::format_args args) {
    // fmt makes the padding before anything could bound the result.
    if (!IsBoundedFormat(text)) return std::string(text);
    try {
        // fmt throws when, for example, a place names an argument that was not given.
        return fmt::vformat(text, args);
    } catch (const fmt::format_error&) {
        return std::string(text);
    }
}

}  // namespace Engine::Localization
