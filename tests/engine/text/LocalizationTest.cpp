/*
 * Imports small CSV tables and checks which texts Translate and Format then give, and which tables
 * or texts are refused. The imported terms are shared by the whole namespace, so each test that
 * looks up terms first imports a table of its own. A refused table leaves the present terms as
 * they were, while a refused text inside a sound table affects that text alone.
 */
#include "engine/text/Localization.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Engine::Localization {

TEST(Localization, ImportsQuotesCommasAndLineBreaks) {
    // Starts with a UTF-8 byte order mark, which must not become part of the header, and mixes
    // both kinds of line end. The blank line is skipped, and the last row lacks its text.
    ASSERT_TRUE(ImportCsv("\xEF\xBB\xBFKey,English\r\nplain,Hello\r\n\r\nrich,\"One, \"\"two\"\"\r\nthree\"\nshort"));
    EXPECT_EQ(Translate("plain"), "Hello");
    EXPECT_EQ(Translate("rich"), "One, \"two\"\nthree");
    EXPECT_EQ(Translate("short"), "");
    EXPECT_EQ(Translate("Key"), "");
}

TEST(Localization, OnlyASoundTableReplacesThePresentTerms) {
    ASSERT_TRUE(ImportCsv("Key,English\nold,Old"));
    for (const char* table :
         {"", "Key,English\n", "Key\nold", "<html>\n<body>", "Key,English\nold,\"open", "Key,English\nold,\"a\"b"}) {
        EXPECT_FALSE(ImportCsv(table)) << table;
        EXPECT_EQ(Translate("old"), "Old") << table;
    }
    ASSERT_TRUE(ImportCsv("Key,English\nnew,New"));
    // An import replaces the whole table rather than merging into it.
    EXPECT_EQ(Translate("old"), "");
}

/// A header of `columns` and `terms` rows of two texts: short, but padded to the header's width once imported.
std::string Table(size_t columns, size_t terms, std::string_view row = "t{},x") {
    std::string table = "Key";
    // Counts from 1 because Key is itself a column: Table(3, 1) gives "Key,L1,L2" and "t0,x".
    for (size_t column = 1; column < columns; ++column) table += fmt::format(",L{}", column);
    for (size_t term = 0; term < terms; ++term) table += "\n" + fmt::format(fmt::runtime(row), term);
    return table;
}

TEST(Localization, RefusesATableOfTooManyColumnsTermsOrTextsBeforeItIsStored) {
    ASSERT_TRUE(ImportCsv("Key,English\nold,Old"));
    // Each table breaks one limit. The padded one is short as text, but its rows of two fields
    // count as MAX_COLUMNS each, which takes the total past MAX_CELLS.
    const struct {
        const char* what;
        std::string table;
    } cases[] = {
        {"too many languages", Table(MAX_COLUMNS + 1, 1)},
        {"too many terms", Table(2, MAX_TERMS + 1)},
        {"too many texts once padded", Table(MAX_COLUMNS, MAX_CELLS / MAX_COLUMNS + 1)},
        {"a row too wide", Table(2, 1, "t{}" + std::string(MAX_COLUMNS, ','))},
        {"nothing but separators", "Key,English\n" + std::string(1 << 20, ',')},
    };
    for (const auto& [what, table] : cases) {
        EXPECT_FALSE(CheckCsv(table)) << what;
        EXPECT_FALSE(ImportCsv(table)) << what;
        EXPECT_EQ(Translate("old"), "Old") << what;
    }
    // With the header this makes MAX_CELLS / MAX_COLUMNS rows, so it fits even if the header's
    // cells are counted.
    ASSERT_TRUE(ImportCsv(Table(MAX_COLUMNS, MAX_CELLS / MAX_COLUMNS - 1)));
    EXPECT_EQ(Translate("t0"), "x");
}

TEST(Localization, AnUntranslatedTermFallsBackToTheFirstLanguage) {
    ASSERT_TRUE(ImportCsv("Key,English,French\nyes,Yes,Oui\nno,No,"));
    SetLanguage("French");
    EXPECT_EQ(Translate("yes"), "Oui");
    EXPECT_EQ(Translate("no"), "No");
}

TEST(Localization, AFormatWithBadBracesIsShownUnformatted) {
    // The second format never closes its brace and the third asks for an argument that is not
    // given; both come out raw instead of failing.
    ASSERT_TRUE(ImportCsv("Key,English\ngood,{1} of {0}\nopen,{0 left\nbeyond,{2} left"));
    EXPECT_EQ(Format("good", 5, "two"), "two of 5");
    EXPECT_EQ(Format("open", 5), "{0 left");
    EXPECT_EQ(Format("beyond", 5), "{2} left");
}

TEST(Localization, RefusesATextTooLongOrTooWideAndKeepsTheOneBefore) {
    ASSERT_TRUE(ImportCsv("Key,English,French\nname,Slime #{0},Slime n\u00B0{0}\nhint,Hello,Bonjour"));
    const std::string tooLong(MAX_TEXT_BYTES + 1, 'a');
    ASSERT_TRUE(ImportCsv("Key,English,French\nname,\"{:>400000000}\",{0:.99999}\nhint," + tooLong +
                          ",Salut\nnew,\"{:{}}\",\n" + tooLong + ",x"));
    EXPECT_EQ(Translate("name"), "Slime #{0}");
    EXPECT_EQ(Translate("hint"), "Hello");
    // A refused text with none before it is left empty.
    EXPECT_EQ(Translate("new"), "");
    EXPECT_EQ(Translate(tooLong), "");
    SetLanguage("French");
    EXPECT_EQ(Translate("name"), "Slime n\u00B0{0}");
    EXPECT_EQ(Translate("hint"), "Salut");
}

TEST(Localization, FillsOnlyPlacesOfABoundedWidth) {
    const std::string name = "ab12";
    // A width or precision of 64 is filled and 65 is not, nor is a width taken from another
    // argument. Doubled braces are plain text, so the large number between them does no harm.
    const std::pair<const char*, std::string> cases[] = {{"{0:>6}|", "  ab12|"},
                                                         {"{0:0>64}", std::string(60, '0') + name},
                                                         {"{0:.64}", name},
                                                         {"{:>400000000}", "{:>400000000}"},
                                                         {"{0:.65}", "{0:.65}"},
                                                         {"{:{}}", "{:{}}"},
                                                         {"{{:>99999}} {0}", "{:>99999} ab12"}};
    for (const auto& [format, shown] : cases) {
        EXPECT_EQ(FormatText(format, fmt::make_format_args(name)), shown) << format;
    }
}

}  // namespace Engine::Localization
