#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace Engine {

inline constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

enum class TextAlign { Left, Center, Right };

/// What becomes of a line that is wider than its box.
enum class TextOverflow {
    Spill,
    Ellipsis,
    Wrap,  ///< Lines that do not fit the box's height end in an ellipsis.
};

struct TextFormat {
    const Font* font = nullptr;
    float size = 0;
    float minSize = 0;  ///< When set, the text shrinks down to this size before anything is cut off.
    TextAlign align = TextAlign::Left;
    TextOverflow overflow = TextOverflow::Ellipsis;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    FontGlyph glyph;
    Vec2 pen{0};  ///< On the baseline; from the top left of the layout, y down.
    float advance = 0;
    uint32_t character = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Line by line, each from left to right.
    Vec2 size{0};                     ///< As wide as the widest line.
    float fontSize = 0;
    int lineCount = 0;
    bool isCut = false;
};

/// Shapes a text and breaks it into lines that fit `box`. There is always room for one line. A short paragraph that
/// wraps has lines of about the same width, so that no word is left alone on the last; no line breaks inside a link.
TextLayout LayOutText(std::u32string_view text, const TextFormat& format, Vec2 box = Vec2(UNBOUNDED),
                      std::span<const TextLink> links = {});

/// How much of the spare width goes to the left of a line.
constexpr float LeadingShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

}  // namespace Engine
