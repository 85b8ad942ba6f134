/*
 * Joins translation files into one table while keeping a map of the keys seen, so that each key is
 * written once and two texts for one key are an error. Rows pass through ParseCsv on the way in
 * and Cell on the way out.
 */
#include "bake/core/Translations.h"

#include <fmt/format.h>

#include "bake/core/Files.h"

namespace Bake {
namespace {

using Row = std::vector<std::string>;

std::vector<Row> ParseCsv(const std::string& text) {
    std::vector<Row> rows{{""}};
    bool isQuoted = false;
    char previous = 0;
    for (const char letter : text) {
        if (letter == '"') {
            // A doubled quote closes the quoted part and reopens it at once, and the second one is
            // kept: "a""b" reads a"b.
            if (!isQuoted && previous == '"') rows.back().back() += letter;
            isQuoted = !isQuoted;
        } else if (letter == ',' && !isQuoted) {
            rows.back().emplace_back();
        } else if (letter == '\n' && !isQuoted) {
            rows.push_back({""});
        } else if (letter != '\r') {
            rows.back().back() += letter;
        }
        previous = letter;
    }
    return rows;
}

std::string Cell(const std::string& text) {
    if (text.find_first_of(",\"\n") == text.npos) return text;
    std::string quoted = "\"";
    for (const char letter : text) quoted.append(letter == '"' ? 2 : 1, letter);
    return quoted + '"';
}

}  // namespace

std::string JoinTranslations(const std::filesystem::path& folder,
                             const std::map<std::string, std::string>& extraTerms) {
    std::map<std::string, std::string> known;
    std::string table;
    const auto add = [&](const std::string& place, const std::string& key, const std::string& text) {
        const auto [term, isNew] = known.emplace(key, text);
        if (isNew) table += Cell(key) + "," + Cell(text) + "\n";
        if (term->second != text) {
            throw Error(
                fmt::format("{}: {}: expected a new key, but it already reads \"{}\"", place, key, term->second));
        }
    };

    // Goes through add like the rest, so a file's own Key,English row counts as a repeat and is
    // dropped.
    add("", "Key", "English");
    for (const auto& name : ListFiles(folder)) {
        if (!name.ends_with(".csv")) continue;
        for (const Row& row : ParseCsv(ReadFile(folder / name))) {
            // A blank line, or the end of a file after its last line break, parses as one empty
            // cell.
            if (row == Row{""}) continue;
            if (row.size() != 2) {
                throw Error(
                    fmt::format("text/{}: {}: expected a key and a text, found {} cells", name, row[0], row.size()));
            }
            add("text/" + name, row[0], row[1]);
        }
    }
    for (const auto& [key, text] : extraTerms) add("triggers", key, text);
    return table;
}

}  // namespace Bake
