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
std::vector<std::u32string> Lines(std::u32string_view text, const TextFormat& format, Vec2 box) {
    std::map<float, std::u32string> byBaseline;
    for (const PlacedGlyph& placed : LayOutText(text, format, box).glyphs) {
        byBaseline[placed.pen.y] += placed.glyph == format.font->GlyphFor(U'…') ? U'…' : text[placed.character];
    }
    std::vector<std::u32string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(TextLayout, WrapsAtBlanksAndBreaksOnlyWordsLongerThanTheLine) {
    const Vec2 box(WidthOf(U"oooooo"), UNBOUNDED);
    EXPECT_THAT(Lines(U"oo oo  oooo\no", Format(TextOverflow::Wrap), box), ElementsAre(U"oo oo ", U"oooo", U"o"));
    EXPECT_THAT(Lines(U"oooooooo", Format(TextOverflow::Wrap), box), ElementsAre(U"oooooo", U"oo"));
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
