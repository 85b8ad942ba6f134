#include "engine/text/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/text/Csv.h"

namespace Engine::Localization {
namespace {

constexpr std::string_view KEY_HEADER = "Key";
constexpr size_t FIRST_LANGUAGE_COLUMN = 1;

CsvRow header;
std::map<std::string, CsvRow, std::less<>> rowsByTerm;
std::string currentLanguage;

Result<std::vector<CsvRow>> ParseTable(std::string_view csv, char separator) {
    auto rows = ParseCsv(csv, separator);
    if (!rows) return Failure{rows.Error()};
    if (rows->size() < 2) return Failure{"the table has no terms"};
    if (rows->front().size() <= FIRST_LANGUAGE_COLUMN || rows->front().front() != KEY_HEADER) {
        return Failure{"the table does not begin with \"Key\" and a language"};
    }
    return rows;
}

}  // namespace

Result<> CheckCsv(std::string_view csv, char separator) {
    const auto rows = ParseTable(csv, separator);
    return rows ? Result<>() : Failure{rows.Error()};
}

Result<> ImportCsv(std::string_view csv, char separator) {
    auto rows = ParseTable(csv, separator);
    if (!rows) return Failure{rows.Error()};

    header = rows->front();
    rowsByTerm.clear();
    for (auto row = rows->begin() + 1; row != rows->end(); ++row) {
        row->resize(header.size());
        if (!row->front().empty()) rowsByTerm[row->front()] = *row;
    }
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
    const size_t column =
        std::find(header.begin() + FIRST_LANGUAGE_COLUMN, header.end(), currentLanguage) - header.begin();
    return column < row.size() && !row[column].empty() ? row[column] : row[FIRST_LANGUAGE_COLUMN];
}

std::string FormatText(std::string_view text, fmt::format_args args) {
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error&) {
        return std::string(text);
    }
}

}  // namespace Engine::Localization
