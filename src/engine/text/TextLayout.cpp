#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/text/Shaper.h"

namespace Engine {
namespace {

constexpr char32_t ELLIPSIS = U'…';
constexpr float SHRINK_STEP = 0.95f;
/// In ems: keeps a text that is given exactly its own size from being cut by rounding.
constexpr float SLACK = 0.01f;
/// A paragraph of up to this many lines has them balanced; a longer one fills each line in turn.
constexpr size_t MOST_BALANCED_LINES = 4;
/// Halvings of the span of widths that balancing searches; in ems, the last is well under a pixel.
constexpr int BALANCING_STEPS = 12;
/// More of a paragraph than a line that ends in an ellipsis can show on any screen. What lies beyond is not shaped.
constexpr size_t MOST_ONE_LINE_CHARACTERS = 512;

/// A stretch of the text between line breaks, shaped as one line. Lengths are in ems.
struct Paragraph {
    size_t start = 0;
    std::u32string_view text;
    bool rightToLeft = false;
    bool isShortened = false;  ///< Characters at its end are left out.
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> widthBefore;  ///< Of the characters before each index, in reading order.

    float Width(size_t begin, size_t end) const { return widthBefore[end] - widthBefore[begin]; }

    /// Where the longest run from `begin` that fits ends.
    size_t Fit(size_t begin, float width) const {
        const auto beyond =
            std::upper_bound(widthBefore.begin() + begin + 1, widthBefore.end(), widthBefore[begin] + width);
        return beyond - widthBefore.begin() - 1;
    }
};

struct Line {
    const Paragraph* paragraph = nullptr;
    size_t begin = 0;
    size_t end = 0;
    bool endsInEllipsis = false;
};

std::vector<Paragraph> ShapeParagraphs(std::u32string_view text, const Font& font, bool isOneLine) {
    std::vector<Paragraph> paragraphs;
    for (size_t start = 0, length = 0; start <= text.size(); start += length + 1) {
        const std::u32string_view whole = text.substr(start, text.find(U'\n', start) - start);
        length = whole.size();
        const std::u32string_view shown = isOneLine ? whole.substr(0, MOST_ONE_LINE_CHARACTERS) : whole;
        Paragraph& paragraph = paragraphs.emplace_back(start, shown.substr(0, ShapedLength(shown, font)));
        paragraph.isShortened = paragraph.text.size() < whole.size();
        paragraph.rightToLeft = IsRightToLeft(paragraph.text);
        paragraph.glyphs = Shape(paragraph.text, font, paragraph.rightToLeft);

        std::vector<float>& widths = paragraph.widthBefore;
        widths.resize(paragraph.text.size() + 1);
        for (const ShapedGlyph& glyph : paragraph.glyphs) widths[glyph.character + 1] += std::max(glyph.advance, 0.0f);
        std::partial_sum(widths.begin(), widths.end(), widths.begin());
    }
    return paragraphs;
}

/// Breaks at the last blank that fits and lies outside a link; a word that is longer than the line is broken where
/// it overflows.
void Fill(const Paragraph& paragraph, float width, std::span<const TextLink> links, std::vector<Line>& lines) {
    const std::u32string_view text = paragraph.text;
    const auto breaksAt = [&](size_t blank) {
        return std::ranges::none_of(links,
                                    [&](const TextLink& link) { return link.Contains(paragraph.start + blank); });
    };
    size_t begin = 0;
    do {
        size_t end = std::min(std::max(paragraph.Fit(begin, width), begin + 1), text.size());
        if (end < text.size()) {
            // The last blank outside a link, or else, for a link longer than the line, the last blank of all.
            const size_t last = text.rfind(U' ', end);
            size_t blank = last;
            while (blank != text.npos && blank > begin && !breaksAt(blank)) blank = text.rfind(U' ', blank - 1);
            if (blank == text.npos || blank <= begin) blank = last;
            if (blank != text.npos && blank > begin) end = blank;
        }
        lines.push_back({&paragraph, begin, end});
        begin = text.find_first_not_of(U' ', end);
    } while (begin != text.npos);
}

/// The width of the widest run between two blanks, which no narrower line holds whole.
float WidestWord(const Paragraph& paragraph) {
    float widest = 0;
    for (size_t begin = 0; begin < paragraph.text.size();) {
        const size_t end = std::min(paragraph.text.find(U' ', begin), paragraph.text.size());
        widest = std::max(widest, paragraph.Width(begin, end));
        begin = end + 1;
    }
    return widest;
}

/// Fills the lines, and then, for a short paragraph, narrows them as far as it goes without needing another line.
void Wrap(const Paragraph& paragraph, float width, std::span<const TextLink> links, std::vector<Line>& lines) {
    std::vector<Line> filled;
    Fill(paragraph, width, links, filled);
    const size_t count = filled.size();
    if (count < 2 || count > MOST_BALANCED_LINES) {
        lines.insert(lines.end(), filled.begin(), filled.end());
        return;
    }
    float narrow = std::max(WidestWord(paragraph), paragraph.Width(0, paragraph.text.size()) / float(count));
    float wide = width;
    std::vector<Line> tried;
    for (int step = 0; step < BALANCING_STEPS && narrow < wide; ++step) {
        const float middle = (narrow + wide) / 2;
        tried.clear();
        Fill(paragraph, middle, links, tried);
        (tried.size() > count ? narrow : wide) = middle;
    }
    filled.clear();
    Fill(paragraph, wide, links, filled);
    lines.insert(lines.end(), filled.begin(), filled.end());
}

std::vector<Line> BreakLines(const std::vector<Paragraph>& paragraphs, const TextFormat& format, Vec2 box,
                             std::span<const TextLink> links) {
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs) {
        if (format.overflow == TextOverflow::Wrap) {
            Wrap(paragraph, box.x, links, lines);
        } else {
            lines.push_back({&paragraph, 0, paragraph.text.size()});
        }
    }
    if (format.overflow == TextOverflow::Spill) return lines;

    const float room = std::max(1.0f, std::floor(box.y / format.font->LineHeight()));
    if (float(lines.size()) > room) {
        lines.resize(size_t(room));
        lines.back().endsInEllipsis = true;
    }
    for (Line& line : lines) {
        const Paragraph& paragraph = *line.paragraph;
        line.endsInEllipsis |= paragraph.Width(line.begin, line.end) > box.x ||
                               (paragraph.isShortened && line.end == paragraph.text.size());
    }
    return lines;
}

float Width(const std::vector<ShapedGlyph>& glyphs) {
    return std::accumulate(glyphs.begin(), glyphs.end(), 0.0f,
                           [](float sum, auto& glyph) { return sum + glyph.advance; });
}

std::vector<ShapedGlyph> ShapeLine(const Line& line, const Font& font, float width) {
    const Paragraph& paragraph = *line.paragraph;
    if (!line.endsInEllipsis && line.end - line.begin == paragraph.text.size()) return paragraph.glyphs;

    std::u32string text(paragraph.text.substr(line.begin, line.end - line.begin));
    if (line.endsInEllipsis) {
        const float room = width - Width(Shape({&ELLIPSIS, 1}, font, false));
        text.resize(std::min(line.end, paragraph.Fit(line.begin, room)) - line.begin);
        text.resize(text.find_last_not_of(U' ') + 1);
        text += ELLIPSIS;
    }
    return Shape(text, font, paragraph.rightToLeft);
}

}  // namespace

TextLayout LayOutText(std::u32string_view text, const TextFormat& format, Vec2 box, std::span<const TextLink> links) {
    TextLayout layout{.fontSize = format.size};
    if (!format.font || format.size <= 0) return layout;
    const Font& font = *format.font;
    const auto boxInEms = [&] { return box / layout.fontSize + SLACK; };

    const std::vector<Paragraph> paragraphs = ShapeParagraphs(text, font, format.overflow == TextOverflow::Ellipsis);
    std::vector<Line> lines;
    for (;; layout.fontSize = std::max(format.minSize, layout.fontSize * SHRINK_STEP)) {
        lines = BreakLines(paragraphs, format, boxInEms(), links);
        layout.isCut = std::ranges::any_of(lines, &Line::endsInEllipsis);
        if (!layout.isCut || format.minSize <= 0 || layout.fontSize <= format.minSize) break;
    }

    // Lines are aligned on x = 0 at first, since the widest is not yet known.
    const float share = LeadingShare(format.align);
    for (const Line& line : lines) {
        const std::vector<ShapedGlyph> glyphs = ShapeLine(line, font, boxInEms().x);
        const float width = Width(glyphs);
        Vec2 pen(-width * share, font.Baseline() + float(layout.lineCount++) * font.LineHeight());
        for (const ShapedGlyph& glyph : glyphs) {
            layout.glyphs.push_back({glyph.glyph, (pen + glyph.offset * Vec2(1, -1)) * layout.fontSize,
                                     glyph.advance * layout.fontSize,
                                     uint32_t(line.paragraph->start + line.begin + glyph.character)});
            pen.x += glyph.advance;
        }
        layout.size.x = std::max(layout.size.x, width * layout.fontSize);
    }
    layout.size.y = float(layout.lineCount) * font.LineHeight() * layout.fontSize;
    for (PlacedGlyph& glyph : layout.glyphs) glyph.pen.x += layout.size.x * share;
    return layout;
}

}  // namespace Engine
