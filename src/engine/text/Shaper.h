#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

/// Lengths are in ems.
struct ShapedGlyph {
    FontGlyph glyph;
    Vec2 offset{0};
    float advance = 0;
    uint32_t character = 0;  ///< The index of the first character that it stands for.
};

/// Whether the first letter that has a direction reads from right to left.
bool IsRightToLeft(std::u32string_view paragraph);

/// How much of a line is shaped: it stops where the shaper would have to start too many runs of one direction,
/// script and font, and marks piled on one letter beyond what real text has are left out.
size_t ShapedLength(std::u32string_view line, const Font& font);

/// The glyphs of one line as they stand from left to right: kerned, joined, reordered, each from a font that has it.
/// Main thread, as fonts are: the lines shaped last are kept.
std::vector<ShapedGlyph> Shape(std::u32string_view line, const Font& font, bool rightToLeft);

}  // namespace Engine
