/*
 * Reads delimited text by eating it from the front: the helpers take the view by reference and cut
 * off what they have read, so the view itself is the position. `ParseCsv` loops over rows,
 * `TakeRow` over fields, and `TakeField` hands quoted ones to `TakeQuotedField`. A failure inside
 * a field is passed up and gains its row number at the top.
 */
#include "engine/text/Csv.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// "\r\n" is tried first, so that the pair counts as one break.
bool SkipLineBreak(std::string_view& text) {
    return Skip(text, "\r\n") || Skip(text, "\n") || Skip(text, "\r");
}

/// `text` starts just after the opening quote.
Result<std::string> TakeQuotedField(std::string_view& text) {
    std::string field;
    while (!text.empty()) {
        // The doubled quote must be tried before the single one: `a""b"` gives `a"b`, while the
        // other order would end the field after `a`.
        if (Skip(text, "\"\"")) {
            field += '"';
        } else if (Skip(text, "\"")) {
            return field;
        } else if (SkipLineBreak(text)) {
            field += '\n';
        } else {
            field += text.front();
            text.remove_prefix(1);
        }
    }
    return Failure{"a quote is never closed"};
}

Result<std::string> TakeField(std::string_view& text, char separator) {
    if (Skip(text, "\"")) return TakeQuotedField(text);
    std::string field(text.substr(0, text.find_first_of(std::string{separator, '\r', '\n'})));
    text.remove_prefix(field.size());
    return field;
}

Result<CsvRow> TakeRow(std::string_view& text, char separator, size_t maxFields) {
    CsvRow row;
    // The field is taken before the separator is looked for, so "a," gives two fields, the second
    // empty.
    do {
        if (row.size() == maxFields) return Failure{"it holds too many fields"};
        auto field = TakeField(text, separator);
        if (!field) return Failure{field.Error()};
        row.push_back(std::move(*field));
    } while (Skip(text, {&separator, 1}));
    // An unquoted field ends only at a separator, a line break or the end of the text, so this
    // catches input such as `"a"b`.
    if (!text.empty() && !SkipLineBreak(text)) return Failure{"text follows a closing quote"};
    return row;
}

}  // namespace

Result<std::vector<CsvRow>> ParseCsv(std::string_view text, char separator, const CsvLimits& limits) {
    Skip(text, BYTE_ORDER_MARK);
    std::vector<CsvRow> rows;
    size_t fieldsLeft = limits.fields;
    while (!text.empty()) {
        if (SkipLineBreak(text)) continue;
        if (rows.size() == limits.rows) return Failure{"the table holds too many rows"};
        // With 10 fields allowed per row but 3 left for the table, this row may hold 3. With none
        // left, it fails before its first field is read.
        auto row = TakeRow(text, separator, std::min(limits.fieldsPerRow, fieldsLeft));
        if (!row) return Failure{fmt::format("row {}: {}", rows.size() + 1, row.Error())};
        fieldsLeft -= row->size();
        rows.push_back(std::move(*row));
    }
    return rows;
}

}  // namespace Engine
