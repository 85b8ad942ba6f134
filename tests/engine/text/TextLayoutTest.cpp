#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr float SIZE = 40;

TextFormat Format(TextOverflow overflow, float minSize = 0) {
    return {&Font::Named("Quicksand", FontWeight::Bold), SIZE, minSize, TextAlign::Left, overflow};
}

float WidthOf(std::u32string_view text) {
    return LayOutText(text, Format(TextOverflow::Spill)).size.x;
}

/// The characters of each line in the order drawn.
std::vector<std::u32string> Lines(std::u32string_view text, const TextFormat& format, Vec2 box,
                                  std::span<const TextLink> links = {}) {
    std::map<float, std::u32string> byBaseline;
    for (const PlacedGlyph& placed : LayOutText(text, format, box, links).glyphs) {
        byBaseline[placed.pen.y] += placed.glyph == format.font->GlyphFor(U'…') ? U'…' : text[placed.character];
    }
    std::vector<std::u32string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(TextLayout, WrapsAtBlanksAndBreaksOnlyWordsLongerThanTheLine) {
    const Vec2 box(WidthOf(U"oooooo"), UNBOUNDED);
    EXPECT_THAT(Lines(U"oo oo  oooo\no", Format(TextOverflow::Wrap), box), ElementsAre(U"oo oo", U"oooo", U"o"));
    EXPECT_THAT(Lines(U"oooooooo", Format(TextOverflow::Wrap), box), ElementsAre(U"oooooo", U"oo"));
}

TEST(TextLayout, AShortParagraphsLinesAreBalancedAndALinksWordsStayTogether) {
    const TextFormat format = Format(TextOverflow::Wrap);
    const std::u32string_view alert = U"There is no room left on this device. Free some space and try again.";
    const std::vector<std::u32string> balanced = Lines(
        alert, format, {WidthOf(U"There is no room left on this device. Free some space and try") + 1, UNBOUNDED});
    ASSERT_EQ(balanced.size(), 2u);
    EXPECT_LT(std::abs(WidthOf(balanced[0]) - WidthOf(balanced[1])), WidthOf(U"device. "));

    // A paragraph of more lines fills each in turn.
    const Vec2 narrow(WidthOf(U"oo oo") + 1, UNBOUNDED);
    EXPECT_THAT(Lines(U"oo oo oo oo oo oo oo oo oo", format, narrow),
                ElementsAre(U"oo oo", U"oo oo", U"oo oo", U"oo oo", U"oo"));
    EXPECT_THAT(Lines(U"oo oo o", format, narrow), ElementsAre(U"oo", U"oo o"));

    const MarkedText marked =
        ParseMarkup(R"(Read our <link="t">terms and conditions</link> and <link="p">privacy policy</link>)");
    for (const float width :
         {WidthOf(U"terms and conditions an"), WidthOf(U"Read our terms and conditions and privacy")}) {
        for (const std::u32string& line : Lines(marked.text, format, {width + 1, UNBOUNDED}, marked.links)) {
            EXPECT_EQ(line.find(U"terms") == line.npos, line.find(U"conditions") == line.npos) << width;
            EXPECT_EQ(line.find(U"privacy") == line.npos, line.find(U"policy") == line.npos) << width;
        }
    }
    // A link longer than the line breaks at its own blanks rather than inside a word.
    EXPECT_THAT(Lines(marked.text, format, {WidthOf(U"Read our terms and") + 1, UNBOUNDED}, marked.links),
                testing::Contains(U"conditions and"));
}

TEST(TextLayout, WhatDoesNotFitShrinksAndThenEndsInAnEllipsis) {
    const Vec2 box(WidthOf(U"Aurora…") + 1, SIZE);
    EXPECT_THAT(Lines(U"Aurora Swirl", Format(TextOverflow::Ellipsis), box), ElementsAre(U"Aurora…"));
    EXPECT_THAT(Lines(U"Aurora Swirl", Format(TextOverflow::Wrap), box), ElementsAre(U"Aurora…"));
    EXPECT_THAT(Lines(U"Aurora Swirl", Format(TextOverflow::Ellipsis), {0, 0}), ElementsAre(U"…"));

    const TextLayout shrunk = LayOutText(U"Aurora Swirl", Format(TextOverflow::Ellipsis, 10), box);
    EXPECT_FALSE(shrunk.isCut);
    EXPECT_NEAR(shrunk.size.x, box.x * 0.975f, box.x * 0.03f);
    EXPECT_EQ(LayOutText(U"Aurora Swirl", Format(TextOverflow::Ellipsis, 38), box).fontSize, 38);
}

TEST(TextLayout, RightToLeftTextComesFromAFallbackFontAndWrapsInReadingOrder) {
    const TextFormat format = Format(TextOverflow::Wrap);
    for (const PlacedGlyph& placed : LayOutText(U"אבג", format).glyphs) EXPECT_NE(placed.glyph.index, 0u);
    EXPECT_THAT(Lines(U"אבג ab", format, Vec2(UNBOUNDED)), ElementsAre(U"ab גבא"));
    EXPECT_THAT(Lines(U"אבגד ab!", format, {WidthOf(U"אבגד") + 1, UNBOUNDED}), ElementsAre(U"דגבא", U"!ab"));
}

TEST(Utf8, EachBrokenByteBecomesAReplacementMark) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aé€😀", U"aé€😀"}, {"a\xFFz", U"a�z"}, {"a\xE2\x82", U"a��"}, {"\xC0\xAF", U"��"}, {"\xED\xA0\x80", U"���"}};
    for (const auto& [bytes, characters] : cases) EXPECT_TRUE(Utf8::Decode(bytes) == characters) << bytes;
    EXPECT_EQ(Utf8::Encode(U"aé€😀"), "aé€😀");
}

TEST(Markup, OnlyWholeLinksAreTakenOut) {
    const MarkedText marked = ParseMarkup("é <link=\"https://a\">terms</link> <b> <link=\"x\">open");
    EXPECT_EQ(Utf8::Encode(marked.text), "é terms <b> <link=\"x\">open");
    ASSERT_EQ(marked.links.size(), 1u);
    EXPECT_THAT(marked.links[0], testing::FieldsAre("https://a", 2u, 7u));
}

}  // namespace Engine
