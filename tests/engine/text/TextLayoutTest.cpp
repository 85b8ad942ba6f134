/*
 * Lays out texts and checks where lines break, when text shrinks or ends in an ellipsis, how mixed
 * directions are ordered and how much of an extreme text is shaped. Boxes are sized from measured
 * widths, so the expectations do not depend on the font's exact numbers. Lines turns the placed
 * glyphs back into strings, one for each baseline, for comparison with the expected lines. The
 * last tests cover the steps beneath the layout: shaping, UTF-8 decoding and link markup.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/text/Markup.h"
#include "engine/text/Shaper.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr float SIZE = 40;

// With a minSize of 0 the text is cut without being shrunk first; a larger value lets it shrink
// down to that size.
TextFormat Format(TextOverflow overflow, float minSize = 0) {
    return {&Font::Named("Quicksand", FontWeight::Bold), SIZE, minSize, TextAlign::Left, overflow};
}

// Measures with no box, so text without line breaks stays on one line. Many tests add 1 to the
// result, which keeps rounding from pushing the last glyph out.
float WidthOf(std::u32string_view text) {
    return LayOutText(text, Format(TextOverflow::Spill)).size.x;
}

std::u32string Repeated(std::u32string_view unit, size_t times) {
    std::u32string text;
    for (size_t i = 0; i < times; ++i) text += unit;
    return text;
}

/// The characters of each line in the order drawn.
std::vector<std::u32string> Lines(std::u32string_view text, const TextFormat& format, Vec2 box,
                                  std::span<const TextLink> links = {}) {
    // Keyed by the exact pen height, so it suits texts whose glyphs sit right on the baseline; a
    // raised mark would count as a line of its own. Heights grow downwards, so the map's order is
    // the order of the lines.
    std::map<float, std::u32string> byBaseline;
    for (const PlacedGlyph& placed : LayOutText(text, format, box, links).glyphs) {
        // The ellipsis is not in the source text, so it is told by its glyph; its character index
        // would name some other letter.
        byBaseline[placed.pen.y] += placed.glyph == format.font->GlyphFor(U'…') ? U'…' : text[placed.character];
    }
    std::vector<std::u32string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(TextLayout, WrapsAtBlanksAndBreaksOnlyWordsLongerThanTheLine) {
    const Vec2 box(WidthOf(U"oooooo"), UNBOUNDED);
    // The box holds six letters. Both blanks at the break vanish, and the line break in the text
    // starts a third line although there is room.
    EXPECT_THAT(Lines(U"oo oo  oooo\no", Format(TextOverflow::Wrap), box), ElementsAre(U"oo oo", U"oooo", U"o"));
    EXPECT_THAT(Lines(U"oooooooo", Format(TextOverflow::Wrap), box), ElementsAre(U"oooooo", U"oo"));
}

TEST(TextLayout, AShortParagraphsLinesAreBalancedAndALinksWordsStayTogether) {
    const TextFormat format = Format(TextOverflow::Wrap);
    const std::u32string_view alert = U"There is no room left on this device. Free some space and try again.";
    // The box holds all but the last word. Filling the first line would leave "again." alone on
    // the second, so the words are shared out until the two differ by less than one word.
    const std::vector<std::u32string> balanced = Lines(
        alert, format, {WidthOf(U"There is no room left on this device. Free some space and try") + 1, UNBOUNDED});
    ASSERT_EQ(balanced.size(), 2u);
    EXPECT_LT(std::abs(WidthOf(balanced[0]) - WidthOf(balanced[1])), WidthOf(U"device. "));

    // A paragraph of more lines fills each in turn.
    const Vec2 narrow(WidthOf(U"oo oo") + 1, UNBOUNDED);
    EXPECT_THAT(Lines(U"oo oo oo oo oo oo oo oo oo", format, narrow),
                ElementsAre(U"oo oo", U"oo oo", U"oo oo", U"oo oo", U"oo"));
    // Filling the first line would give "oo oo" and "o"; in two lines the balanced break comes
    // earlier.
    EXPECT_THAT(Lines(U"oo oo o", format, narrow), ElementsAre(U"oo", U"oo o"));

    const MarkedText marked =
        ParseMarkup(R"(Read our <link="t">terms and conditions</link> and <link="p">privacy policy</link>)");
    // At the first width a plainly filled line would break between "terms and" and "conditions",
    // at the second between "privacy" and "policy".
    for (const float width :
         {WidthOf(U"terms and conditions an"), WidthOf(U"Read our terms and conditions and privacy")}) {
        for (const std::u32string& line : Lines(marked.text, format, {width + 1, UNBOUNDED}, marked.links)) {
            // Compares two absences, so a line passes if it holds both words or neither.
            EXPECT_EQ(line.find(U"terms") == line.npos, line.find(U"conditions") == line.npos) << width;
            EXPECT_EQ(line.find(U"privacy") == line.npos, line.find(U"policy") == line.npos) << width;
        }
    }
    // A link longer than the line breaks at its own blanks rather than inside a word.
    EXPECT_THAT(Lines(marked.text, format, {WidthOf(U"Read our terms and") + 1, UNBOUNDED}, marked.links),
                testing::Contains(U"conditions and"));
}

TEST(TextLayout, WhatDoesNotFitShrinksAndThenEndsInAnEllipsis) {
    // One line high, so Wrap has nowhere to put a second line and must cut just as Ellipsis does.
    const Vec2 box(WidthOf(U"Aurora…") + 1, SIZE);
    EXPECT_THAT(Lines(U"Aurora Swirl", Format(TextOverflow::Ellipsis), box), ElementsAre(U"Aurora…"));
    EXPECT_THAT(Lines(U"Aurora Swirl", Format(TextOverflow::Wrap), box), ElementsAre(U"Aurora…"));
    EXPECT_THAT(Lines(U"Aurora Swirl", Format(TextOverflow::Ellipsis), {0, 0}), ElementsAre(U"…"));

    const TextLayout shrunk = LayOutText(U"Aurora Swirl", Format(TextOverflow::Ellipsis, 10), box);
    EXPECT_FALSE(shrunk.isCut);
    // Accepts 94.5% to 100.5% of the box's width: the text must fit, yet not be shrunk much more
    // than it needs.
    EXPECT_NEAR(shrunk.size.x, box.x * 0.975f, box.x * 0.03f);
    // Even at 38 the text is too wide, so shrinking stops at the minimum.
    EXPECT_EQ(LayOutText(U"Aurora Swirl", Format(TextOverflow::Ellipsis, 38), box).fontSize, 38);
}

TEST(TextLayout, RightToLeftTextComesFromAFallbackFontAndWrapsInReadingOrder) {
    const TextFormat format = Format(TextOverflow::Wrap);
    // Glyph 0 is what a font shows for a character it lacks.
    for (const PlacedGlyph& placed : LayOutText(U"אבג", format).glyphs) EXPECT_NE(placed.glyph.index, 0u);
    EXPECT_THAT(Lines(U"אבג ab", format, Vec2(UNBOUNDED)), ElementsAre(U"ab גבא"));
    // The first Hebrew letter makes the paragraph run right to left. The first word therefore
    // takes the first line, and the closing mark of the second stands to the left of "ab".
    EXPECT_THAT(Lines(U"אבגד ab!", format, {WidthOf(U"אבגד") + 1, UNBOUNDED}), ElementsAre(U"דגבא", U"!ab"));
}

TEST(TextLayout, ATextThatWouldKeepTheShaperBusyIsShapedOnlyAsFarAsRealTextGoes) {
    // The shaper's work grows with each change of direction, script or font, and faster still with the marks piled on
    // one letter. Each of these is no more than a text shows.
    const struct {
        const char* name;
        std::u32string text;
        size_t mostGlyphs;
    } hostile[] = {
        {"a mark of direction after each letter", Repeated(U"a\u200F", 2000), 600},
        {"an embedding at each letter", Repeated(U"\u202Ba\u202Ab", 1000), 600},
        {"an isolate at each letter", Repeated(U"\u2067\u05D0\u2069b", 1000), 600},
        {"two scripts in turn", Repeated(U"a\u03B1", 2000), 600},
        {"two fonts in turn", Repeated(U"a\u2603", 2000), 600},
        {"marks piled on one letter", U"a" + Repeated(U"\u0301", 4000), 40},
    };
    for (const auto& [name, text, mostGlyphs] : hostile) {
        // The first five texts have 4000 characters or more, so a bound of 600 glyphs shows that
        // shaping stopped early, while the lower bound shows that the text was not dropped
        // altogether.
        const TextLayout layout = LayOutText(text, Format(TextOverflow::Spill));
        EXPECT_LE(layout.glyphs.size(), mostGlyphs) << name;
        EXPECT_GT(layout.glyphs.size(), 10u) << name;
        // Marks stack upwards, towards negative heights; none may climb more than eight font
        // sizes.
        for (const PlacedGlyph& placed : layout.glyphs) ASSERT_GT(placed.pen.y, -8 * SIZE) << name << ": near its line";
        const TextLayout wrapped = LayOutText(text, Format(TextOverflow::Wrap), {WidthOf(U"oooooo"), UNBOUNDED});
        EXPECT_LE(wrapped.size.x, WidthOf(U"oooooo")) << name << ": what is not shaped takes no room";
    }

    // However long, a text that changes as often as real ones do is shaped whole.
    const std::u32string real[] = {
        Repeated(U"Tap the heart while you play, and the toy will wait for you here. ", 120),
        Repeated(U"\u05E9\u05DC\u05D5\u05DD world 2026, ", 40),
        Repeated(U"Vie\u0302\u0323t Nam ", 400),
        Repeated(U"\u0645\u0631\u062D\u0628\u0627 ", 400),
    };
    for (const std::u32string& text : real) {
        const TextLayout layout = LayOutText(text, Format(TextOverflow::Spill));
        // Each text repeats its unit an even number of times, so half of it is made of whole
        // units. If shaping stopped partway, the full width would fall short of twice the half.
        EXPECT_NEAR(layout.size.x, WidthOf(text.substr(0, text.size() / 2)) * 2, SIZE)
            << Utf8::Encode(text.substr(0, 20));
    }
}

TEST(TextLayout, ALineThatEndsInAnEllipsisShapesNoMoreThanAnyScreenShows) {
    const TextFormat format = Format(TextOverflow::Ellipsis);
    // 700 times 14 characters, 9800 in all, in three scripts and two directions.
    const std::u32string name = Repeated(U"Ab \u05E9\u05DC\u05D5\u05DD \u03A9\u03BC\u03AD\u03B3\u03B1 ", 700);
    const TextLayout unbounded = LayOutText(name, format);
    // 512 glyphs and the ellipsis; a text of exactly 512 letters, below, is not cut.
    EXPECT_LE(unbounded.glyphs.size(), 513u);
    EXPECT_TRUE(unbounded.isCut);
    EXPECT_EQ(unbounded.glyphs.back().glyph, format.font->GlyphFor(U'…'));

    // In a box it shows what a shorter text of the same start shows.
    const Vec2 box(WidthOf(name.substr(0, 9)) + 1, SIZE);
    EXPECT_THAT(Lines(name, format, box), ElementsAre(Lines(name.substr(0, 40), format, box)[0]));
    EXPECT_FALSE(LayOutText(Repeated(U"a", 512), format).isCut);
}

TEST(Shaper, ALineShapedAgainComesOutAsItFirstDidInItsOwnFontAndDirection) {
    const auto characters = [](const std::vector<ShapedGlyph>& glyphs) {
        std::vector<uint32_t> order;
        for (const ShapedGlyph& glyph : glyphs) order.push_back(glyph.character);
        return order;
    };
    const Font& bold = Font::Named("Quicksand", FontWeight::Bold);
    const Font& regular = Font::Named("Quicksand", FontWeight::Regular);
    // Characters 0 and 1 are Hebrew, 2 is the blank, 3 and 4 are Latin. The last argument of Shape
    // sets the line's direction: the Hebrew pair is reversed either way, but the two words change
    // sides.
    const std::u32string mixed = U"\u05D0\u05D1 ab";
    const std::vector<ShapedGlyph> first = Shape(mixed, bold, false);
    // A result remembered by its text alone would give the bold face here.
    EXPECT_NE(Shape(mixed, regular, false)[3].glyph.face, first[3].glyph.face);
    EXPECT_THAT(characters(first), ElementsAre(1, 0, 2, 3, 4));
    EXPECT_THAT(characters(Shape(mixed, bold, true)), ElementsAre(3, 4, 2, 1, 0));

    // Enough other lines to push out an earlier result, so the next call must agree whether it is
    // remembered or shaped afresh.
    for (int i = 0; i < 200; ++i) Shape(Utf8::Decode("line " + std::to_string(i)), bold, false);
    const std::vector<ShapedGlyph> again = Shape(mixed, bold, false);
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].glyph, first[i].glyph);
        EXPECT_EQ(again[i].advance, first[i].advance);
    }
}

TEST(Utf8, EachBrokenByteBecomesAReplacementMark) {
    // The marks are counted by byte: a sequence cut short gives two, an overlong slash two and an
    // encoded surrogate three.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aé€😀", U"aé€😀"}, {"a\xFFz", U"a�z"}, {"a\xE2\x82", U"a��"}, {"\xC0\xAF", U"��"}, {"\xED\xA0\x80", U"���"}};
    for (const auto& [bytes, characters] : cases) EXPECT_TRUE(Utf8::Decode(bytes) == characters) << bytes;
    EXPECT_EQ(Utf8::Encode(U"aé€😀"), "aé€😀");
}

TEST(Markup, OnlyWholeLinksAreTakenOut) {
    const MarkedText marked = ParseMarkup("é <link=\"https://a\">terms</link> <b> <link=\"x\">open");
    EXPECT_EQ(Utf8::Encode(marked.text), "é terms <b> <link=\"x\">open");
    ASSERT_EQ(marked.links.size(), 1u);
    // Start and end count characters, not bytes: "é" takes two bytes but one place, so the link
    // spans 2 up to but not including 7.
    EXPECT_THAT(marked.links[0], testing::FieldsAre("https://a", 2u, 7u));
}

}  // namespace Engine
